#include "game/collections/book/book_controller.h"
#include "game/collections/dressing_room.h"
#include "game/stickers_test.h"

namespace Game {
namespace {

using namespace Engine;

/// The shipped dressing room over a bare town, with the stickers book it leads to.
class DressingRoomBook : public Testing::StickersTest {
 protected:
  void SetUp() override {
    AddSettings(R"(
FarCrown: {CosmeticsInfo: {ID: far_crown, unlockFromAlbum: true, albumId: "1", albumPage: "3", SlotName: hat, SkinName: crown}}
LostCrown: {like: FarCrown, CosmeticsInfo: {ID: lost_crown, albumPage: "the end"}}
)");
    LaunchStickers("- {template: app/fade}");
    Scenes::Load("DressingRoom");
    ASSERT_TRUE(StepUntil([] { return DressingRoomScene::Instance() != nullptr; }, 3));
    Wait(1);
  }

  /// The paper that the book shows once the album button of `cloth` has been pressed.
  int PaperOpenedFor(std::string_view cloth) {
    DressingRoomScene::Instance()->OpenBookScene(*Assets::Load<CosmeticsInfo>(cloth));
    EXPECT_TRUE(StepUntil([] { return !Scenes::Find("DressingRoom"); }, 3));
    Wait(3);
    return Get<BookController>("Book 1 Open").CurrentPaper();
  }
};

TEST_F(DressingRoomBook, OpensTheBookAtThePageThatAwardsTheCloth) {
  EXPECT_EQ(PaperOpenedFor("FarCrown"), BookController::PaperOfPage(3));
  EXPECT_NE(BookController::PaperOfPage(3), BookController::PaperOfPage(1));
}

TEST_F(DressingRoomBook, OpensTheBookAtItsFirstPageForAPageThatIsNoNumber) {
  EXPECT_EQ(PaperOpenedFor("LostCrown"), BookController::PaperOfPage(1));
}

}  // namespace
}  // namespace Game
