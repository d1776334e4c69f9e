/*
 * Checks how YAML scenes, templates, settings and wired events become live objects, using a few
 * small types registered just for these tests. The fixture supplies one oven template, and the
 * tests load scenes that instance it, override parts of it or clone the result. They then look
 * objects up by name and compare fields, paths and recorded calls. The last test feeds in broken
 * content and matches the reported file, line and wording.
 */
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Recipe : Asset {
  static void Describe(TypeBuilder<Recipe>& type) {
    type.Base<Asset>().Field("minutes", &Recipe::minutes).Field("next", &Recipe::next);
  }
  int minutes = 0;
  // A recipe can point at another recipe, and through it back at itself, so loading has to cope
  // with a cycle.
  Ref<Recipe> next;
};
REGISTER_TYPE(Recipe, "Test.Recipe");

struct Topping {
  static void Describe(TypeBuilder<Topping>& type) { type.Field("amount", &Topping::amount); }
  // The virtual destructor makes the type polymorphic, which the dynamic_cast to Cherry in the
  // cloning test depends on.
  virtual ~Topping() = default;
  int amount = 0;
};
struct Cherry : Topping {};
// Cherry is registered but its base is not. Content names the concrete type inside the field, as
// in topping: {Cherry: {amount: 3}}.
REGISTER_TYPE(Cherry, "Test.Cherry");

struct Oven : Behaviour {
  enum class Heat { Low, High };

  // The three Set overloads differ just in their argument type and log which one ran, so a wired
  // call shows how its literal was matched. Put logs the path of the Transform it receives, which
  // reveals whether a reference points into the original or into a clone.
  static void Describe(TypeBuilder<Oven>& type) {
    type.Base<Behaviour>()
        .Field("door", &Oven::door, Required)
        .Field("heat", &Oven::heat)
        .Field("glow", &Oven::glow)
        .Field("times", &Oven::times)
        .Field("recipes", &Oven::recipes)
        .Field("spare", &Oven::spare)
        .Field("outer", &Oven::outer, FromParents)
        .Field("topping", &Oven::topping)
        .Field("onDone", &Oven::onDone)
        .Method("Set", [](Oven& oven, int) { oven.calls.push_back("int"); })
        .Method("Set", [](Oven& oven, float) { oven.calls.push_back("float"); })
        .Method("Set", [](Oven& oven, Heat heat) { oven.calls.push_back(EnumName(heat)); })
        .Method("Put", [](Oven& oven, Transform& what, float) { oven.calls.push_back(what.GetGameObject().Path()); });
  }

  Ref<Transform> door;
  Heat heat = Heat::Low;
  Color glow;
  std::vector<std::uint8_t> times;
  std::vector<Ref<Recipe>> recipes;
  Ref<Oven> spare;
  Ref<Transform> outer;
  std::shared_ptr<Topping> topping;
  WiredEvent<Transform&> onDone;
  // Left out of Describe, so it is plain test state that the methods above append to.
  std::vector<std::string> calls;
};
REGISTER_TYPE(Oven, "Test.Oven");
REGISTER_ENUM(Oven::Heat, "Test.Oven+Heat", Low, High);

class Loading : public Testing::GameTest {
 protected:
  Loading() {
    // kind defaults to Plain, so an instance without a with block is named PlainOven. Door sits at
    // x = 1 and holds Handle, and several tests rely on those values.
    AddFile("templates/test_oven.yaml", R"(
parameters: {kind: Plain}
name: $(kind)Oven
Oven: {door: Door, times: [1, 2], glow: "#ff000080", topping: {Cherry: {amount: 3}}}
children:
  - {name: Door, position: [1, 0], children: [{name: Handle}]}
  - {name: Tray})");
  }
};

TEST_F(Loading, TemplatesNestAndInstancesOverrideOnlyWhatDiffers) {
  // The second oven gets the name HotOven from its parameter and refers to its sibling by name.
  AddFile("templates/test_kitchen.yaml", R"(
name: Kitchen
children:
  - {template: test_oven}
  - {template: test_oven, with: {kind: Hot}, Oven: {heat: High, spare: PlainOven}})");
  // This is a third layer of overrides, matched to template children by name. times+ appends to
  // the list instead of replacing it, Tray is removed and Light is added.
  Load(R"(
- template: test_kitchen
  children:
    - name: HotOven
      Oven: {times+: 3}
      children: [{name: Door, scale: 2}, {name: Tray, remove: true}, {name: Light}])");

  const Oven& hot = Get<Oven>("HotOven");
  EXPECT_EQ(hot.door->Path(), "Kitchen/HotOven/Door:Transform");
  // Position (1, 0, 0) from the template plus scale (2, 2, 2) from the scene gives (3, 2, 2), so
  // overriding the scale kept the position.
  EXPECT_EQ(hot.door->LocalPosition() + hot.door->LocalScale(), Vec3(3, 2, 2));
  EXPECT_EQ(hot.heat, Oven::Heat::High);
  EXPECT_THAT(hot.times, ElementsAre(1, 2, 3));
  EXPECT_NEAR(hot.glow.a, 0.5, 0.01);
  // With Tray gone, Light moves up to index 1, right behind Door.
  EXPECT_EQ(hot.GetTransform().Child(1).Name(), "Light");
  EXPECT_TRUE(hot.outer);
  // The sibling still has its two entries, so the appended 3 did not leak into the shared
  // template.
  EXPECT_THAT(hot.spare->times, ElementsAre(1, 2));
}

TEST_F(Loading, ATemplateIsDormantAndItsInstancesShareNoRecords) {
  // spare points at the template itself rather than at an instance in the scene, which gives the
  // test a handle on the dormant original.
  Load("[{name: A, Oven: {door: ., spare: templates/test_oven}}]");
  const Oven& original = *Get<Oven>("A").spare;
  EXPECT_FALSE(original.IsCreated());

  const Ref<Oven> instance = Instantiate(original);
  EXPECT_TRUE(instance->IsCreated());
  // The clone needs its own topping record, still a Cherry with amount 3. A shared pointer would
  // let one oven change another.
  EXPECT_NE(instance->topping, original.topping);
  EXPECT_TRUE(dynamic_cast<Cherry*>(instance->topping.get()));
  EXPECT_EQ(ReadMember(*instance, "topping.amount").As<int>(), 3);
  EXPECT_EQ(ReadMember(*instance, "door.localPosition.x").ToText(), "1");
}

TEST_F(Loading, AssetsAreSharedMayFormCirclesAndCanBeLikeOthers) {
  // Pie copies minutes: 5 from Cake through like and replaces just next, which closes the circle
  // Cake, Pie, Cake.
  AddSettings("{Cake: {Recipe: {minutes: 5, next: Pie}}, Pie: {like: Cake, Recipe: {next: Cake}}}");
  Load("[{name: A, Oven: {door: ., recipes: all}}, {name: B, Oven: {door: ., recipes: [Pie, {minutes: 9}]}}]");
  const Ref<Recipe> cake = Assets::Load<Recipe>("Cake");
  EXPECT_THAT(Get<Oven>("A").recipes, ElementsAre(cake, cake->next));
  EXPECT_EQ(Get<Oven>("B").recipes[0]->next, cake);
  // Pie's inherited 5 plus 9 from the recipe written inline makes 14.
  EXPECT_EQ(Get<Oven>("B").recipes[0]->minutes + Get<Oven>("B").recipes[1]->minutes, 14);
}

TEST_F(Loading, WiredCallsChooseOverloadsPassArgumentsOnAndFollowClones) {
  // The literals choose the overload: 1 is an int, 1.5 a float and High a Heat value. $0 stands
  // for the argument given to Raise, and the 2 in Put is accepted for a float parameter.
  Load(R"(
- template: test_oven
  Oven:
    onDone:
      - Set(1)
      - PlainOven.Set(1.5)
      - .:Oven.Set(High)
      - Put($0, 2)
      - Put(Handle, 2)
      - Tray.SetActive(false))");
  // The wiring names PlainOven, Handle and Tray, yet after cloning those targets must mean the
  // clone's own objects. The original's Tray staying active confirms it.
  const Ref<Oven> clone = Instantiate(Get<Oven>("PlainOven"));
  clone->onDone.Raise(*clone->door);
  EXPECT_THAT(clone->calls,
              ElementsAre("int", "float", "High", "PlainOven(Clone)/Door", "PlainOven(Clone)/Door/Handle"));
  EXPECT_FALSE(Find("PlainOven(Clone)/Tray").ActiveSelf());
  EXPECT_TRUE(Find("PlainOven/Tray").ActiveSelf());
}

TEST_F(Loading, MistakesNameTheFileTheLineAndWhatWasExpected) {
  AddFile("templates/test_loop.yaml", "children: [{template: test_loop}]");
  const std::pair<const char*, const char*> cases[] = {
      {"Stove: {}", "scenes/Test.yaml:2: unknown type 'Stove'"},
      {"Oven: {door: ., colour: 1}", "scenes/Test.yaml:2: Oven has no field 'colour'"},
      {"Oven: {door: ., heat: Warm}", "scenes/Test.yaml:2: expected one of Low, High, found 'Warm'"},
      {"Oven: {door: ., times: [300]}", "scenes/Test.yaml:2: 300 doesn't fit"},
      {"Oven: {door: ., spare: Nowhere}", "scenes/Test.yaml:2: there is no Oven 'Nowhere'"},
      {"Oven: {door: ., recipes: Soup}", "scenes/Test.yaml:2: there is no Recipe 'Soup'"},
      {"Oven: {door: ., onDone: Explode}", "scenes/Test.yaml:2: no method fits the call 'Explode'"},
      {"Oven: {heat: Low}", "scenes/Test.yaml:2: A:Oven: the required field 'door' is empty"},
      {"position: [1, {x: 2}]", "scenes/Test.yaml:2: expected a number, found a map"},
      {"template: nothing", "scenes/Test.yaml:2: unknown template 'nothing'"},
      {"template: test_loop", "templates/test_loop.yaml:1: template 'test_loop' contains itself"},
  };
  for (const auto& [line, error] : cases) {
    Load(fmt::format("- name: A\n  {}", line));
    EXPECT_TRUE(TakeError(error)) << line;
  }
  EXPECT_THAT([&] { Load("- name: A\n  position: [1, 2"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("scenes/Test.yaml:3")));
}

}  // namespace
}  // namespace Engine
