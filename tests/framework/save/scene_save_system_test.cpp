/*
 * Checks the save system from both ends: the exact bytes written for a scene given as text, and
 * what reading such bytes does to a scene that has changed since. A test takes its bytes from
 * SaveOf, from Golden or from a literal, loads them into a newly loaded scene, and then looks at
 * parents, numbers and logged messages. Damaged saves, faults of the code and repeated ids each
 * have to end in their own kind of exception.
 */
#include "framework/save/scene_save_system.h"

#include "framework/save/saved_number.h"
#include "serializer/bytes.h"
#include "support/game_test.h"

namespace Framework::Core::Managers::SaveSystem {
namespace {

using namespace Engine;
using BinarySerialization::Bytes;
using Testing::SavedNumber;

REGISTER_TYPE(SavedNumber, "SavedNumber");

/// Reads its number and then trips over a fault of its own.
class FaultyNumber : public SavedNumber {
 public:
  static void Describe(TypeBuilder<FaultyNumber>& type) { type.Base<SavedNumber>(); }

 protected:
  void Restore() override { throw NullReference(); }
};

REGISTER_TYPE(FaultyNumber, "FaultyNumber");

// Both the expected output of the first test and the input of later ones, which rely on its
// objects `a` and `é`, its behaviours 7 and -2, and the number 5 under 7. A change here has to be
// followed through all of them.
const std::string Golden = Bytes(
    "02 00 00 00 "
    "| 02 61 00 | 02 70 00 | 38 00 00 00 | 02 00 00 00 "
    "| FE FF FF FF FF FF FF FF | 0E 00 00 00 | 0A 00 00 00 01 2A 03 00 00 06 01 00 00 00 "
    "| 07 00 00 00 00 00 00 00 | 0E 00 00 00 | 0A 00 00 00 01 2A 03 00 00 06 05 00 00 00 "
    "| 02 E9 00 | 01 | 04 00 00 00 | 00 00 00 00");

class SceneSaves : public Testing::GameTest {
 protected:
  // Each scene gets a new name (Saved1, Saved2, ...) and is unloaded, with a frame to finish in,
  // so that a later search by name does not meet objects of the saved scene beside those of the
  // scene under test.
  std::string SaveOf(std::string_view objects) {
    const Ref<Scene> scene = Load(objects, fmt::format("Saved{}", ++_scenes));
    const std::string bytes = system.Save(*scene);
    Scenes::UnloadAsync(scene);
    Step();
    return bytes;
  }

  std::string ParentOf(std::string_view object) {
    const Ref<Transform> parent = Find(object).GetTransform().Parent();
    return parent ? parent->Name() : "";
  }
  // Reads the field and not State(), so a negative number would be returned here and not thrown
  // at.
  int NumberOf(std::string_view object) { return Get<SavedNumber>(object).number.a; }

  SceneSaveSystem system;

 private:
  int _scenes = 0;
};

// Hidden and B are inactive and are saved all the same. Hidden has no SavableObject, so its
// behaviour goes into the record of A above it.
TEST_F(SceneSaves, HaveExactlyTheseBytes) {
  EXPECT_EQ(SaveOf("- {name: Plain}"), Bytes("00 00 00 00"));
  EXPECT_EQ(SaveOf(R"(
- name: Shelf
  SavableParent: {_id: p}
  children:
    - name: A
      SavableObject: {_id: a}
      SavedNumber: {_id: 7, number: {a: 5}}
      children: [{name: Hidden, active: false, SavedNumber: {_id: -2, number: {a: 1}}}]
- {name: B, active: false, SavableObject: {_id: é}}
)"),
            Golden);
}

TEST_F(SceneSaves, AreMatchedToAChangedSceneById) {
  const Ref<Scene> scene = Load(R"(
- {name: Shelf, position: [5, 5], SavableParent: {_id: p}}
- name: A
  position: [1, 2]
  SavableObject: {_id: a, _destroyIfNotInOldSave: true}
  children:
    - {name: Seven, SavedNumber: {_id: 7}}
    - {name: New, SavedNumber: {_id: 6, number: {a: 9}}}
    - {name: Nested, SavableObject: {}, SavedNumber: {_id: -2}}
- {name: Extra, SavableObject: {_destroyIfNotInOldSave: true}}
)");
  system.Load(Golden, *scene);
  Step();
  EXPECT_EQ(ParentOf("A"), "Shelf");
  EXPECT_EQ(Find("A").GetTransform().Position(), Vec3(1, 2, 0));
  // The behaviour is found by its id 7, although its object had another name when it was saved.
  EXPECT_EQ(NumberOf("Seven"), 5);
  EXPECT_EQ(NumberOf("New"), 9);
  // Nested has a SavableObject of its own, so its behaviour -2 does not count as one of A's. The
  // saved 1 finds no taker, which is logged once, and the number stays 0.
  EXPECT_EQ(NumberOf("Nested"), 0);
  EXPECT_EQ(CountLogged("Could not find object with id -2 on A"), 1);
  EXPECT_TRUE(TakeError("Could not get prefab instance for é"));
  // A carries the same flag but is in the save, so it stays while Extra goes.
  EXPECT_FALSE(Scenes::FindObject("Extra"));
}

// The search for a parent climbs through active objects such as Open, so A ends directly below
// Shelf. It stops at an inactive one: Shut is no savable parent, which makes B a root, while
// Drawer is one and keeps C. D skips its own SavableParent, or it would be its own parent.
TEST_F(SceneSaves, LookPastAnInactiveParentNoFurther) {
  constexpr std::string_view objects = R"(
- name: Shelf
  SavableParent: {}
  children:
    - {name: Open, children: [{name: A, SavableObject: {}}]}
    - {name: Shut, active: false, children: [{name: B, SavableObject: {}}]}
    - {name: Drawer, active: false, SavableParent: {}, children: [{name: C, SavableObject: {}}]}
    - {name: D, SavableParent: {}, SavableObject: {}}
)";
  const std::string bytes = SaveOf(objects);
  system.Load(bytes, *Load(objects));
  EXPECT_EQ(ParentOf("A"), "Shelf");
  EXPECT_EQ(ParentOf("B"), "");
  EXPECT_EQ(ParentOf("C"), "Drawer");
  EXPECT_EQ(ParentOf("D"), "Shelf");
}

// The save wants B below InA and A below InB. Once B has moved, the chain is A, InA, B, InB, so
// moving A below InB would close a circle; that move is refused and A stays a root.
TEST_F(SceneSaves, CannotMakeAParentChainLoop) {
  const std::string bytes = SaveOf(R"(
- {name: InA, SavableParent: {}, children: [{name: B, SavableObject: {_id: b}}]}
- {name: InB, SavableParent: {}, children: [{name: A, SavableObject: {_id: a}}]}
)");
  system.Load(bytes, *Load(R"(
- {name: A, SavableObject: {_id: a}, children: [{name: InA, SavableParent: {_id: InA}}]}
- {name: B, SavableObject: {_id: b}, children: [{name: InB, SavableParent: {_id: InB}}]}
)"));
  EXPECT_EQ(ParentOf("B"), "InA");
  EXPECT_EQ(ParentOf("A"), "");
  EXPECT_EQ(CountLogged("inside itself"), 1);
}

TEST_F(SceneSaves, ThatAreCutShortFailAndLeaveTheActiveScene) {
  const Ref<Scene> active = Load("- {name: Other}", "Other");
  const Ref<Scene> scene = Load("- {name: A, SavableObject: {_id: a}, SavedNumber: {_id: 7}}");
  // Tries every proper prefix, from no bytes to all but the last, so a cut inside any value counts
  // as damage too. Each failure is logged once.
  for (size_t length = 0; length < Golden.size(); ++length) {
    EXPECT_THROW(system.Load(Golden.substr(0, length), *scene), BinarySerialization::SerializationError) << length;
  }
  EXPECT_EQ(CountLogged("Could not restore"), static_cast<int>(Golden.size()));
  EXPECT_EQ(active, &Scenes::Active());

  // This input raises no exception, only a logged error, unlike the cuts above.
  system.Load(Bytes("01 00 00 00 | 02 61 00 | 01 | FF FF FF FF"), *scene);
  EXPECT_TRUE(TakeError("Null object here?"));
}

TEST_F(SceneSaves, ThatMeetAFaultOfTheCodeReportItAsAnError) {
  // Unlike damage, which the game gets over, a fault must not pass unnoticed as a new town.
  const Ref<Scene> scene = Load("- {name: A, SavableObject: {_id: a}, FaultyNumber: {_id: 7}}");
  EXPECT_THROW(system.Load(Golden, *scene), NullReference);
  EXPECT_TRUE(TakeError("Could not restore"));
}

TEST_F(SceneSaves, ThatAreNotWholeEntriesFillingTheFileChangeNothing) {
  const Ref<Scene> scene = Load(R"(
- {name: A, SavableObject: {_id: a}, SavedNumber: {_id: 7, number: {a: 3}}}
- {name: Extra, SavableObject: {_destroyIfNotInOldSave: true}}
)");
  // None of these may be half applied: the scene keeps its 3, where Golden would put 5, and Extra
  // is not destroyed. The four zero bytes are damage only because this scene has savable objects;
  // the last lines load the same bytes into a scene without any.
  const std::string damages[] = {
      std::string(Golden.size(), '\0'),
      Golden + std::string(1, '\0'),
      Bytes("00 00 00 00"),
      // The record of `a` is longer than its one behaviour.
      Bytes("01 00 00 00 | 02 61 00 | 01 | 20 00 00 00 | 01 00 00 00 | 07 00 00 00 00 00 00 00 | 0E 00 00 00 "
            "| 0A 00 00 00 01 2A 03 00 00 06 05 00 00 00 | 00 00"),
      Bytes("01 00 00 00 | 02 61 00 | 01 | 04 00 00 00 | FF FF FF FF"),
  };
  for (const std::string& damage : damages) {
    EXPECT_THROW(system.Load(damage, *scene), BinarySerialization::SerializationError);
  }
  Step();
  EXPECT_EQ(NumberOf("A"), 3);
  EXPECT_TRUE(Scenes::FindObject("Extra"));
  // A room without savable objects saves none.
  system.Load(Bytes("00 00 00 00"), *Load("- {name: Plain}"));
}

// Without an id, Clock is known by its path, House/Clock, and the behaviours by theirs below it.
// The children come in another order and each still gets its own number.
TEST_F(SceneSaves, TakeMissingIdsFromPathsBelowTheObject) {
  const std::string bytes = SaveOf(R"(
- name: Old
  SavableObject: {_id: House/Clock}
  children: [{name: Hours, SavedNumber: {number: {a: 3}}}, {name: Minutes, SavedNumber: {number: {a: 4}}}]
)");
  system.Load(bytes, *Load(R"(
- name: House
  children:
    - {name: Clock, SavableObject: {}, children: [{name: Minutes, SavedNumber: {}}, {name: Hours, SavedNumber: {}}]}
)"));
  EXPECT_EQ(NumberOf("Hours"), 3);
  EXPECT_EQ(NumberOf("Minutes"), 4);
}

// Behaviours without ids on one object share a path, as do the two roots named Twin, so their ids
// collide. Loading then fails with ContentError before it is a question of the bytes.
TEST_F(SceneSaves, RefuseRepeatedIdsWhichTheContentCheckFinds) {
  const Ref<Scene> scene = Load(R"(
- {name: Twin, SavableObject: {}, SavedNumber#1: {}, SavedNumber#2: {}}
- {name: Twin, SavableObject: {}}
)");
  EXPECT_TRUE(TakeError("two of its behaviours have the save id"));
  EXPECT_TRUE(TakeError("repeated save id 'Twin'"));
  EXPECT_THROW(system.Load(Golden, *scene), ContentError);
  EXPECT_TRUE(TakeError("Savable parent id conflict Twin"));
  EXPECT_TRUE(TakeError("used twice"));
}

}  // namespace
}  // namespace Framework::Core::Managers::SaveSystem
