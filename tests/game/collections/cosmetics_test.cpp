/*
 * Dresses a pet's skeleton in clothes and checks what is worn, drawn, saved and listed. Ownership
 * decides much of it: saved ids are filtered by what the player has, loans run out by the clock,
 * and clothes merely tried on give way to the saved ones. The first fixture builds a small
 * catalogue and a room with one pet; the second adds a list of rows, each with a wearer of its
 * own. What is drawn is read back from the skeleton's pieces, so a cloth has to show and not just
 * be recorded.
 */
#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/rooms/room_test.h"
#include "game/collections/cosmetics_behaviour.h"
#include "game/collections/cosmetics_info.h"

namespace {

using namespace Engine;
using namespace Game;
using testing::ElementsAre;

class Clothes : public Testing::RoomTest {
 protected:
  void SetUp() override {
    // Crown and PartyHat share the hat slot, which PartyHat takes over from Crown through like, so
    // one pushes out the other. Scarf has a time limit of two hours, and Wings names a slot which
    // the skeleton lacks.
    AddSettings(R"(
Crown: {CosmeticsInfo: {ID: crown, SkinName: crown, SlotName: hat, Price: 5, Currency: Coins}}
PartyHat: {like: Crown, CosmeticsInfo: {ID: party_hat, SkinName: party_hat}}
Scarf: {CosmeticsInfo: {ID: scarf, SkinName: scarf, SlotName: neck, ExpirationTimeInHours: 2}}
Wings: {like: Crown, CosmeticsInfo: {ID: wings, SlotName: fins}}
AlbumBow: {CosmeticsInfo: {ID: album_bow, SkinName: bow_tie, SlotName: neck, unlockFromAlbum: true}}
PassGlasses: {CosmeticsInfo: {ID: pass_glasses, SkinName: star_glasses, SlotName: glasses, UnlockableFromBuddyPass: true}}
)");
    Start();
  }

  // Kept apart from SetUp so that a test can restart and load the same room without adding the
  // settings again.
  void Start() {
    Load(R"(
- name: Managers
  ManagerRunner:
    uniqueManagers:
      - {InputManager: {}}
      - {SaveManager: {}}
      - {RoomManager: {_startRoom: Hall, _rooms: Hall, garbageData: Rubbish}}
      - {PossessionsManager: {Infos: {PossessionInfos: {_infosList: [Crown, PartyHat, Scarf, AlbumBow, PassGlasses]}}}}
- {name: Main Camera, tag: MainCamera, Camera: {}}
- {name: Pet, SkeletonSprite: {data: pet, skin: cat}, CosmeticsBehaviour: {_cosmeticsList: PetClothes}}
)");
    Settle();
  }

  static Ref<CosmeticsInfo> Item(std::string_view name) { return Assets::Load<CosmeticsInfo>(name); }
  CosmeticsBehaviour& Pet() { return Get<CosmeticsBehaviour>("Pet"); }

  std::vector<std::string> ClothesDrawn() {
    constexpr std::string_view sheet = "pets/clothes/";
    std::vector<std::string> drawn;
    // A piece counts as clothing by its picture's folder: pets/clothes/scarf gives scarf, and
    // other pieces are passed over. The sorting below frees the tests from the drawing order.
    for (const Skeleton::Piece& piece : Get<Skeleton>("Pet").Pieces()) {
      if (piece.picture->Name().starts_with(sheet)) drawn.push_back(piece.picture->Name().substr(sheet.size()));
    }
    std::sort(drawn.begin(), drawn.end());
    return drawn;
  }
};

TEST_F(Clothes, ReplaceWhatIsOnTheirSlotAndComeOffAgain) {
  const std::size_t bare = Get<Skeleton>("Pet").Pieces().size();
  Pet().AddCosmetics({Item("Crown"), Item("Scarf"), Item("PartyHat")});
  EXPECT_THAT(Pet().GetCosmeticsIDs(), ElementsAre("party_hat", "scarf"));
  EXPECT_THAT(ClothesDrawn(), ElementsAre("party_hat", "scarf"));
  Pet().RemoveCosmetic(Item("PartyHat"));
  EXPECT_THAT(ClothesDrawn(), ElementsAre("scarf"));
  // A null cosmetic undresses the pet: the scarf still on goes too, and the count of pieces is
  // back where it began.
  Pet().AddCosmetic(nullptr);
  EXPECT_EQ(Get<Skeleton>("Pet").Pieces().size(), bare);
}

TEST_F(Clothes, AreLoadedAndSavedOnlyWhileOwned) {
  Item("Crown")->TryToBuy(1, true);
  Item("Scarf")->TryToBuy(1, true);
  // Five ids go in and two stay: the empty one, the unknown cape and the party hat, which was
  // never bought, are passed over.
  Pet().LoadCosmeticsData({"", "scarf", "cape", "crown", "party_hat"});
  EXPECT_THAT(Pet().GetCosmeticsData(), ElementsAre("scarf", "crown"));

  // The scarf was only lent, and the party hat is being tried on.
  Service<Clock>().Skip(TimeSpan::FromHours(3));
  Pet().InitialDressingRoomCosmetics = {Item("Crown")};
  Pet().AddCosmetic(Item("PartyHat"));
  EXPECT_TRUE(Pet().HasInvalidCosmeticsOn());
  // Asking for the data also changes the pet: the hat and the expired scarf come off while the
  // crown is on again, as the drawn clothes then show.
  EXPECT_THAT(Pet().GetCosmeticsData(), ElementsAre("crown"));
  EXPECT_THAT(ClothesDrawn(), ElementsAre("crown"));
}

TEST_F(Clothes, PrizesOfTheAlbumAndThePassAreKeptLikeWhatIsBoughtWhereAnAdsLoanRunsOut) {
  for (const char* name : {"Crown", "Scarf", "AlbumBow", "PassGlasses"}) Item(name)->TryToBuy(1, true);
  Service<Clock>().Skip(TimeSpan::FromDays(3));
  for (const auto& [name, kept] :
       {std::pair{"Crown", true}, {"Scarf", false}, {"AlbumBow", true}, {"PassGlasses", true}})
    EXPECT_EQ(Item(name)->IsAcquired(), kept) << name;
}

TEST_F(Clothes, StayOnAsSavedWhileWhatIsOwnedIsLost) {
  // The possessions were lost with their previous copy, and the room was saved.
  Restart();
  // With this file empty and its earlier copy removed there is no record of ownership left. That
  // differs from a readable save in which a cloth isn't owned, where its id would be dropped.
  Files::Write(DataDir() / "gameData.json", "");
  std::filesystem::remove(DataDir() / "gameData.json.previous");
  Files::Write(DataDir() / "savefile.bin", "");
  Start();
  Pet().LoadCosmeticsData({"crown", "scarf"});
  EXPECT_THAT(ClothesDrawn(), ElementsAre("crown", "scarf"));
  EXPECT_FALSE(Pet().HasInvalidCosmeticsOn());
  EXPECT_THAT(Pet().GetCosmeticsData(), ElementsAre("crown", "scarf"));
  // Owned again, and on the disk at once, before any pause.
  Files::FinishSaves();
  const std::string written = Files::ReadText(DataDir() / "gameData.json").value_or("");
  EXPECT_NE(written.find(R"("ID":"crown","Amount":1)"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("ID":"scarf","Amount":1)"), std::string::npos) << written;

  // What is tried on comes off, and the saved clothes come back on.
  Pet().InitialDressingRoomCosmetics = {Item("Crown")};
  Pet().AddCosmetic(Item("PartyHat"));
  EXPECT_TRUE(Pet().HasInvalidCosmeticsOn());
  EXPECT_THAT(Pet().GetCosmeticsData(), ElementsAre("scarf", "crown"));
  // Asked twice because the first call changes what is worn; the second must find nothing more to
  // change.
  EXPECT_THAT(Pet().GetCosmeticsData(), ElementsAre("scarf", "crown"));

  // The next launch reads the game data that this one wrote: the clothes stay on, and what was never owned doesn't.
  Restart();
  Start();
  Pet().LoadCosmeticsData({"scarf", "crown", "party_hat"});
  EXPECT_THAT(Pet().GetCosmeticsIDs(), ElementsAre("scarf", "crown"));
  EXPECT_EQ(Item("PartyHat")->Amount(), 0);
}

TEST_F(Clothes, StopAtASlotThatTheSkeletonLacks) {
  // The clothes go on in order, so the crown is already on when Wings fails, and the scarf behind
  // it isn't reached.
  Pet().AddCosmetics({Item("Crown"), Item("Wings"), Item("Scarf")});
  EXPECT_TRUE(TakeError("Skeleton slot index not found for slot name <b>fins</b>."));
  EXPECT_THAT(ClothesDrawn(), ElementsAre("crown"));
}

/// A plain list of every cloth by name, over a wearer of its own.
class ClothesList : public Clothes {
 protected:
  void SetUp() override {
    AddFile("templates/test_cloth_row.yaml", R"(
name: Row
RectTransform: [300, 60]
Image: ui/panel/blank
Button: {}
CosmeticsUIElement: {_button: ., _title: Title, _cosmeticsBehaviour: Wearer}
children:
  - {name: Title, RectTransform: [300, 60], Text: {}}
  - {name: Wearer, CosmeticsBehaviour: {_cosmeticsList: PetClothes}}
)");
    Clothes::SetUp();
  }
  void List(std::string_view skeleton) {
    // Doubled braces come out as single ones. With "pet" the list begins {_asset: pet, _list:
    // PetClothes, and with an empty name the _asset entry is left out, which gives the case
    // without a skeleton.
    Load(fmt::format(R"(
- name: Clothes Canvas
  Canvas: {{}}
  children:
    - {{name: Rows, RectTransform: [300, 600]}}
    - {{name: Clothes List, CosmeticsUIList: {{{} _list: PetClothes, _elementTemplate: templates/test_cloth_row, _parent: Rows}}}}
)",
                     skeleton.empty() ? "" : fmt::format("_asset: {},", skeleton)),
         "Clothes List");
    Step(2);
  }
};

TEST_F(ClothesList, WithoutASkeletonListsNothingAndSaysSo) {
  List("");
  EXPECT_EQ(Find("Rows").GetTransform().ChildCount(), 0);
  EXPECT_EQ(CountLogged("No skeleton data was given"), 1);
}

TEST_F(ClothesList, ListsEveryClothByNameAndEachRowPutsItsClothOnAndOff) {
  List("pet");
  std::vector<std::string> names, listed;
  for (const auto& info : Assets::Load<CosmeticsInfoList>("PetClothes")->Infos) {
    // Empty entries get no row, so they are skipped here too, and the logged number must leave
    // them out as well.
    if (info) names.push_back(info->Name_);
  }
  Transform& rows = Find("Rows").GetTransform();
  for (int i = 0; i < rows.ChildCount(); ++i)
    listed.push_back(rows.Child(i).Find("Title")->GetComponent<Text>()->GetText());
  EXPECT_EQ(listed, names);
  EXPECT_EQ(CountLogged(fmt::format("Loaded {} cosmetics.", names.size())), 1);

  ASSERT_FALSE(names.empty());
  Transform& first = rows.Child(0);
  auto& wearer = *first.Find("Wearer")->GetComponent<CosmeticsBehaviour>();
  // Raising the event runs the button's handlers directly, with no pointer involved; the second
  // raise must undo the first.
  first.GetComponent<Button>()->onClick.Raise();
  ASSERT_EQ(wearer.Cosmetics.size(), 1u);
  EXPECT_EQ(wearer.Cosmetics[0]->Name_, names[0]);
  first.GetComponent<Button>()->onClick.Raise();
  EXPECT_TRUE(wearer.Cosmetics.empty());
}

}  // namespace
