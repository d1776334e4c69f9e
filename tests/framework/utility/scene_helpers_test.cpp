/*
 * Tries the helpers for scenes, transforms, colliders, sorting, cloning, weak references and
 * capture on small scenes written out as text. A test loads its description, finds objects by
 * name, calls a helper and compares the result with what follows from the positions, sizes and
 * orders it wrote. Inactive objects and disabled components recur because the helpers differ in
 * whether these count. Work that ends in a later frame needs a Step or Wait before its check.
 */
#include "engine/render/graphics.h"
#include "framework/utility/capture/game_object_capture.h"
#include "framework/utility/capture/object_renderer.h"
#include "framework/utility/scene/engine_object_extensions.h"
#include "framework/utility/scene/object_bounds.h"
#include "framework/utility/scene/object_references.h"
#include "framework/utility/scene/physics_extensions.h"
#include "framework/utility/scene/scene_extensions.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "framework/utility/scene/transform_extensions.h"
#include "framework/utility/values/scriptable_value.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace Framework {
namespace {

using namespace Engine;
using namespace ComponentExtensions;

class SceneHelpersTest : public Testing::GameTest {
 protected:
  /// Gives the object a white picture of that many world units.
  void Paint(std::string_view object, Vec2Int size) {
    // One pixel is one world unit here, so a size of {2, 4} takes a bitmap of just 2 by 4 pixels.
    // Bytes of 255 make it white and opaque.
    Bitmap pixels(size.x, size.y);
    std::fill(pixels.bytes.begin(), pixels.bytes.end(), 255);
    Find(object).AddComponent<Sprite>()->SetPicture(Picture::Create(Texture::Create(std::move(pixels)), 1));
  }

  static std::string Names(const auto& components) {
    std::string names;
    for (const auto& component : components) names += component->Name();
    return names;
  }
};

TEST_F(SceneHelpersTest, QueriesWalkInOrderAndMayNest) {
  Ref<Scene> scene = Load(R"(
    - name: A
      SortingGroup: {}
      children:
        - {name: B, active: false, SortingGroup: {}, children: [{name: C, SortingGroup: {}}]}
        - {name: D, SortingGroup: {}}
    - {name: E, SortingGroup: {}}
  )");
  std::string chains;
  // The outer walk is still under way when the inner one starts, so the two queries must not share
  // their results. C is found although its parent B is inactive, and its chain reads from itself
  // up to the root: CBA.
  for (const auto& group : ComponentsInChildrenQuery<SortingGroup>(Find("A"), true)) {
    chains += Names(ComponentsInParentQuery<SortingGroup>(*group, true)) + ' ';
  }
  EXPECT_EQ(chains, "A BA CBA DA ");
  EXPECT_EQ(Names(SceneExtensions::IterateComponents<SortingGroup>(scene)), "ADE");

  ComponentsIterator<SortingGroup> found;
  found.SearchOnGameObject(&Find("E"));
  found.Insert(&Find("A"), true, false, false);
  EXPECT_EQ(Names(found), "EAD");
  EXPECT_THROW(found.SearchInGameObjectParent(nullptr), ArgumentNull);

  Ref<SortingGroup> group;
  EXPECT_TRUE(SceneExtensions::FindComponent(
      scene, [](SortingGroup& g) { return g.Name() > "B"; }, group));
  // A failed search leaves the output argument alone, so group still holds D in the checks below.
  EXPECT_FALSE(GetComponentWhere(Find("A"), group, [](SortingGroup&) { return false; }));
  EXPECT_EQ(group->Name(), "D");
  EXPECT_EQ(IndexOnGameObject(*group), 1);
  EXPECT_EQ(TransformExtensions::GetNthParent(Find("C").GetTransform(), 2)->Name(), "A");
  EXPECT_FALSE(TransformExtensions::GetNthParent(Find("C").GetTransform(), 5));

  // Unloading ends in a later frame. After it a search in the scene finds nothing, while walking
  // its roots throws.
  Scenes::UnloadAsync(scene);
  Step();
  EXPECT_FALSE(SceneExtensions::FindComponent<SortingGroup>(scene));
  EXPECT_THROW(SceneExtensions::IterateRoots(scene), std::invalid_argument);
}

TEST_F(SceneHelpersTest, BoundsAreMeasuredAtUnitScale) {
  Load(R"(
    - name: Toy
      position: [5, 3]
      scale: 2
      BoxCollider: {size: [1, 1]}
      children:
        - {name: Tail, position: [2, 0], active: false, BoxCollider: {size: [1, 1]}}
        - {name: Glow, layer: IGNOREBOUNDS}
  )");
  Transform& toy = Find("Toy").GetTransform();
  // Given the transform, Toy counts alone and as if its scale were 1. Given the object, the real
  // scale of 2 applies and inactive Tail counts too: Toy spans x 4 to 6, Tail sits at 5 + 2 * 2 =
  // 9 and spans 8 to 10, which makes 6 by 2.
  EXPECT_EQ(Vec2(GetPhysicsBounds(toy).size), Vec2(1, 1));
  EXPECT_EQ(Vec2(GetPhysicsBounds(Find("Toy")).size), Vec2(6, 2));
  EXPECT_EQ(GetPhysicsBounds(toy, [](Collider&) { return false; }), (Bounds{{5, 3, 0}, Vec3(0.01f)}));

  EXPECT_EQ(CalculateBoundsFromRenderers(toy), Rect());
  Paint("Glow", {8, 8});
  // No renderer at all gives an empty rectangle, but having none except on the ignored layer gives
  // NaN.
  EXPECT_TRUE(std::isnan(CalculateBoundsFromRenderers(toy).x));
  Paint("Toy", {2, 4});
  Get<Sprite>("Toy").SetEnabled(false);
  // The transform form counts the disabled sprite and measures it without the scale; the object
  // form leaves it out, and with Glow ignored the result is NaN again.
  EXPECT_EQ(CalculateBoundsFromRenderers(toy), (Rect{5, 3, 2, 4}));
  EXPECT_TRUE(std::isnan(CalculateBoundsFromRenderers(Find("Toy")).x));
  EXPECT_EQ(toy.LocalScale().x, 2);
}

TEST_F(SceneHelpersTest, OrdersFollowHeights) {
  EXPECT_EQ(GetOrderByY(-0.5f), 31000);
  EXPECT_EQ(GetOrderByY(0), 30995);
  EXPECT_EQ(GetOrderByY(7.68f), -4);
  EXPECT_EQ(MathfExtensions::Simplify(Vec3(2.5f, 3.5f, -2.5f), 0), Vec3(2, 4, -2));

  Load(R"(
    - {name: Toy, position: [0, 0.2504], SortingGroup: {}, AutoSortByYPosition: {_yOffset: 1}}
    - {name: Coin, SortingGroup: {}}
  )");
  Step();
  // The offset is added to the height first: (0.2504 + 1) * 1000 is 1250.4, cut to 1250 and
  // negated.
  EXPECT_EQ(Get<SortingGroup>("Toy").SortingOrder(), -1250);
  // A thousand to the unit, truncated toward zero, and on both sides of zero: below it nothing shares an order.
  SortingGroup& coin = Get<SortingGroup>("Coin");
  const std::pair<float, int> heights[] = {{0.25f, -250}, {-0.5f, 500},  {-0.6f, 600},
                                           {0.0004f, 0},  {-0.0004f, 0}, {-3.2f, 3200}};
  for (const auto& [y, order] : heights) {
    coin.GetTransform().SetPosition({0, y, 0});
    SortingGroupExtensions::SortByYPosition(coin);
    EXPECT_EQ(coin.SortingOrder(), order) << y;
  }
  SortingGroupExtensions::SortByYPosition(coin, Get<Transform>("Toy"));
  EXPECT_EQ(coin.SortingOrder(), -250);
}

TEST_F(SceneHelpersTest, GroupsCompareFromTheOutsideIn) {
  Load(R"(
    - {name: Bed, SortingGroup: {}, children: [{name: Pet, SortingGroup: {}}, {name: Quilt, SortingGroup: {}}]}
    - {name: Rug, SortingGroup: {}}
    - {name: Lamp, SortingGroup: {}}
    - {name: Ball, position: [0, 0, -1], SortingGroup: {}}
  )");
  Get<SortingGroup>("Quilt").SetSortingOrder(9);
  Get<SortingGroup>("Lamp").SetSortingOrder(5);
  const auto inFront = [&](const char* a, const char* b) {
    return SortingGroupExtensions::IsInFront(&Get<SortingGroup>(a), &Get<SortingGroup>(b));
  };
  // Pet lies in front of the group around it, and Quilt beats Pet by order, 9 to 0. Against
  // outsiders the outermost groups decide first: Lamp's 5 beats Bed's 0 whatever Quilt has, and
  // Ball wins by its smaller z. Bed and Rug tie, so there the nested group goes in front.
  for (const auto& [front, back] : std::vector<std::pair<const char*, const char*>>{
           {"Pet", "Bed"}, {"Quilt", "Pet"}, {"Lamp", "Quilt"}, {"Ball", "Quilt"}, {"Quilt", "Rug"}, {"Pet", "Rug"}}) {
    EXPECT_TRUE(inFront(front, back)) << front << " before " << back;
    EXPECT_FALSE(inFront(back, front)) << back << " behind " << front;
  }
  EXPECT_FALSE(inFront("Bed", "Rug") || inFront("Rug", "Bed"));
}

TEST_F(SceneHelpersTest, ContainmentLooksAtTheShapeOfRoundColliders) {
  using namespace Physics2DExtensions;
  Load(R"(
    - {name: Box, position: [0, 0, 3], BoxCollider: {size: [4, 4]}}
    - {name: Plate, CircleCollider: {radius: 2}}
    - {name: Crumb, BoxCollider: {size: [0.4, 0.4]}}
  )");
  Collider& crumb = Get<Collider>("Crumb");
  struct Case {
    Vec2 position;
    bool inBox, onPlate;
  };
  // The crumb reaches 0.2 from its centre. At (1.75, 1.75) its corner is at 1.95, within the box's
  // 2, but about 2.76 from the plate's centre, though still inside the circle's bounding box. At x
  // 1.9 it reaches 2.1 and leaves both. The box's z of 3 makes no difference.
  for (const auto& [position, inBox, onPlate] :
       {Case{{0.5f, 0.3f}, true, true}, {{1.75f, 1.75f}, true, false}, {{1.9f, 0}, false, false}}) {
    crumb.GetTransform().SetPosition(position);
    EXPECT_EQ(IsInsideCollider(crumb, Get<Collider>("Box")), inBox) << position.x;
    EXPECT_EQ(IsInsideCollider(crumb, Get<Collider>("Plate")), onPlate) << position.x;
  }

  crumb.GetTransform().SetPosition(Vec2());
  const std::vector<Ref<Collider>> crumbs{crumb}, boxes{Get<Collider>("Box")};
  EXPECT_TRUE(AreCollidersAInsideCollidersB(crumbs, boxes));
  boxes[0]->SetEnabled(false);
  EXPECT_FALSE(AreCollidersAInsideCollidersB(crumbs, boxes));
}

struct Recipe : Asset {
  static void Describe(TypeBuilder<Recipe>& type) {
    type.Base<Asset>().Field("steps", &Recipe::steps).Field("next", &Recipe::next).Field("picture", &Recipe::picture);
  }

  std::vector<Ref<Recipe>> steps;
  Ref<Recipe> next;
  ResourcesObject picture;
};
REGISTER_TYPE(Recipe, "Cloning.NestedRecipe");

TEST_F(SceneHelpersTest, ADeepCopyKeepsSharingAndCycles) {
  AddSettings(R"(
    Cake: {NestedRecipe: {steps: [Stir, Rest], next: Stir}}
    Stir: {NestedRecipe: {next: Cake}}
    Rest: {NestedRecipe: {}}
  )");
  const Ref<Recipe> cake = Assets::Load<Recipe>("Cake");
  std::vector<Ref<Asset>> instances;
  // Cake points to Stir twice and Stir points back. Each recipe is copied once and listed in the
  // order met, so both links lead to one copy and the cycle closes on the copy. Rest, for which
  // the callback returns null, stays shared with the original.
  const Ref<Recipe> copy = EngineObjectExtensions::DeepCloneScriptableObject(
      *cake, instances, [](Asset& source) { return source.Name() == "Rest" ? nullptr : Assets::Copy(source); });

  EXPECT_EQ(instances, (std::vector<Ref<Asset>>{copy, copy->next}));
  EXPECT_NE(copy->next, cake->next);
  EXPECT_EQ(copy->steps, (std::vector{copy->next, cake->steps[1]}));
  EXPECT_EQ(copy->next->next, copy);
  EXPECT_EQ(cake->next->next, cake);
}

TEST_F(SceneHelpersTest, WeakReferencesLoadOnlyWhatTheyName) {
  AddFile("templates/tray.yaml", "{name: Tray, SortingGroup: {}}");
  AddSettings("Cake: {NestedRecipe: {picture: templates/tray}}");
  const ResourcesObject cake("Cake");
  EXPECT_EQ(cake.LoadObject(), Assets::Load<Recipe>("Cake"));
  EXPECT_FALSE(ResourcesObject("templates/nothing").Load<GameObject>());

  const auto right = cake.LoadAsync<Recipe>();
  const auto wrong = cake.LoadAsync<Utility::ScriptableTag>();
  EXPECT_FALSE(right.IsDone());
  Wait(0.1f);
  EXPECT_FALSE(wrong.Result());

  Load("[]");
  const Ref<SortingGroup> tray = right.Result()->picture.Load<SortingGroup>();
  Ref<SortingGroup> instance;
  // The instance is handed out before its creation runs, which leaves room to set it up until
  // Finish. The template must still be active afterwards.
  const InstantiateCommand command = EngineObjectExtensions::BeginInstantiate(tray, instance);
  EXPECT_FALSE(instance->IsCreated());
  command.Finish();
  EXPECT_TRUE(instance->IsCreated() && tray->GetGameObject().ActiveSelf());
}

TEST_F(SceneHelpersTest, RenderersShareCamerasAndPutTheirObjectsBack) {
  Load("[{name: Cat, position: [1, 2], active: false}, {name: Dog}]");
  Paint("Cat", {2, 4});
  const auto height = [](const ObjectRenderer& r) { return r.RenderingCamera()->GetTransform().Position().y; };
  ObjectRenderer cat = ObjectRenderer::StartRendering(Find("Cat"), {});
  const ObjectRenderer dog = ObjectRenderer::StartRendering(Find("Dog"), {});
  // Renderers under way at the same time get places of their own, the second 15 below the first.
  // Stopping frees a place, so the last check gets -100 again while dog still holds -115.
  EXPECT_EQ(height(cat), -100);
  EXPECT_EQ(height(dog), -115);
  cat.StopRendering();
  EXPECT_FALSE(cat.IsValid());

  const Bitmap pixels = Service<Graphics>().Read(*ObjectRenderer::Render(Find("Cat"), {}));
  EXPECT_EQ(Testing::PixelAt(pixels, {150, 200}), "#ffffffff");
  EXPECT_EQ(Testing::PixelAt(pixels, {150, 470}), "#00000000");
  EXPECT_EQ(Find("Cat").GetTransform().Position(), Vec3(1, 2, 0));
  EXPECT_EQ(height(ObjectRenderer::StartRendering(Find("Cat"), {})), -100);
}

TEST_F(SceneHelpersTest, APhotographFramesTheObject) {
  Load(R"(
    - {name: Eye, position: [0, 0, -10], Camera: {}}
    - {name: Bus, position: [7, 1], children: [{name: Body, position: [3, 3]}]}
  )");
  Paint("Body", {4, 2});
  const Ref<Picture> photograph = GameObjectCapture().Capture(40, 40, Find("Bus"), {});
  const Bitmap pixels = Service<Graphics>().Read(*photograph->GetTexture());
  EXPECT_EQ(photograph->Name(), "photograph ofBus");
  // Body's 4 units fill the 40 pixels of width, 10 to the unit, so its 2 units of height take 20
  // rows, about 10 to 30 when centred. Rows 11 and 28 are inside, 8 and 31 outside.
  for (const Vec2& inside : {Vec2(1, 11), Vec2(38, 28)}) EXPECT_EQ(Testing::PixelAt(pixels, inside), "#ffffffff");
  for (const Vec2& outside : {Vec2(20, 8), Vec2(20, 31)}) EXPECT_EQ(Testing::PixelAt(pixels, outside), "#00000000");
  EXPECT_EQ(Find("Bus").GetTransform().Position(), Vec3(7, 1, 0));
  Step();
  EXPECT_FALSE(Scenes::FindObject("CaptureCamera"));
}

}  // namespace
}  // namespace Framework
