#include "engine/ui/text.h"
#include "game/collections/book/book_controller.h"
#include "game/collections/dressing_room.h"
#include "game/collections/dressing_room_list.h"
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

/// A carousel's place of its own, with a title, scale exceptions and a place in the drawing order.
class DressingRoomPlace : public DressingRoomBook {
 protected:
  void SetUp() override {
    AddFile("templates/test_dressing_place.yaml", R"(
name: Place
RectTransform: {size: 124}
Canvas: {overrideSorting: true}
CanvasGroup: {}
Image: ui/panel/blank
Button: {}
DressingRoomElement:
  _buttonEquipElement: .
  _icon: Icon
  _title: Title
  _lockImage: Lock/Image
  _toOffset: Worn
  _scaleExceptionsList:
    - {StringIdentifiersList: [glasses], NewLocalScale: [0.8, 0.8, 1]}
    - {StringIdentifiersList: [nothing, heart], NewLocalScale: [1.2, 1.2, 1]}
children:
  - {name: Icon, RectTransform: {size: 96}, Image: ui/panel/blank}
  - {name: Title, RectTransform: [120, 30], Text: {}}
  - {name: Worn, RectTransform: {size: 1, position: [0, 60]}}
  - {name: Lock, RectTransform: {size: 44}, children: [{name: Image, RectTransform: fill, Image: ui/icon/lock}]}
)");
    DressingRoomBook::SetUp();
    // The town's interface, which the places jiggle through, isn't there.
    Load("- {name: Jiggler, Jiggler: {}}", "Jiggler");
  }

  /// A new place that shows `cloth`, or the empty one.
  DressingRoomElement& Place(std::string_view cloth) {
    Load("- {name: Places, Canvas: {}, children: [{name: Place, template: test_dressing_place}]}");
    auto& place = Get<DressingRoomElement>("Place");
    place.Setup(Get<DressingRoomList>("Top Carousel"), cloth.empty() ? nullptr : Assets::Load<CosmeticsInfo>(cloth));
    return place;
  }
};

TEST_F(DressingRoomPlace, IsTitledAfterItsClothAndScaledByTheLastExceptionThatItsIdMatches) {
  struct Case {
    std::string_view cloth, title;
    float scale;
  };
  for (const Case& each : {Case{"HeartGlasses", "HeartGlasses", 1.2f}, Case{"RoundGlasses", "RoundGlasses", 0.8f},
                           Case{"PartyHat", "PartyHat", 1}, Case{"", "Empty", 1}}) {
    DressingRoomElement& place = Place(each.cloth);
    EXPECT_EQ(place.GetTransform().Find("Title")->GetComponent<Text>()->GetText(), each.title) << each.cloth;
    EXPECT_FLOAT_EQ(place.GetTransform().Find("Icon")->LocalScale().x, each.scale) << each.cloth;
    Destroy(place.GetGameObject().GetTransform().Parent()->GetGameObject());
    Step(1);
  }
}

TEST_F(DressingRoomPlace, LeavesItsOwnPlaceInTheDrawingOrderAsItIsPutOnAndTakenOff) {
  DressingRoomElement& place = Place("PartyHat");
  auto& canvas = *place.GetComponent<Canvas>();
  place.Equip(1);
  EXPECT_FALSE(canvas.OverridesSorting());
  // Once more where the icon arrives on the pet.
  canvas.SetOverridesSorting(true);
  Wait(1);
  EXPECT_FALSE(canvas.OverridesSorting());
  canvas.SetOverridesSorting(true);
  place.Unequip(1);
  EXPECT_FALSE(canvas.OverridesSorting());
}

}  // namespace
}  // namespace Game
