/*
 * Checks events whose listeners are written as text in a scene or built in code: which method
 * overload is called, where its target and arguments come from, and what happens when one of them
 * is absent. Wire loads a Desk with the listeners and a child Wall, and Touch raises the event
 * with Desk's transform and 7, which listener texts call $0 and $1. Lamp's methods answer with
 * their own signature, so the result tells which overload ran. The last test covers the ids and
 * printed names of types.
 */
#include "framework/utility/events/framework_event.h"

#include "framework/utility/types/type_extensions.h"
#include "support/game_test.h"

namespace Framework {
namespace {

using Engine::Ref;
using Engine::Transform;
using Engine::TypeOf;
using Engine::Value;

// The values are out of order and none is 0, so a mix-up of value and position, or a plain zero as
// the default, cannot pass for a proper name.
enum class Shade { Dark = -1, Light = 3, Dim = 2 };
REGISTER_ENUM(Shade, "Events.Lamp+Shade", Dark, Light, Dim);

/// Each method answers with a text that says how it was called.
struct Lamp : Engine::Behaviour {
  // Registration order must not decide the overload: Fade has double before float, yet an int goes
  // to float. The two Mix overloads suit a pair of ints equally well, which makes such a call
  // ambiguous.
  static void Describe(Engine::TypeBuilder<Lamp>& type) {
    type.Base<Behaviour>()
        .Field("touched", &Lamp::touched)
        .Method("Set", [](Lamp&, int n) { return fmt::format("int {}", n); })
        .Method("Set", [](Lamp&, float n) { return fmt::format("float {}", n); })
        .Method("Set", [](Lamp&, std::string text) { return "text " + text; })
        .Method("Set", [](Lamp&, Value) { return std::string("anything"); })
        .Method("Fade", [](Lamp&, double n) { return fmt::format("double {}", n); })
        .Method("Fade", [](Lamp&, float n) { return fmt::format("float {}", n); })
        .Method("Face", [](Lamp&, Engine::Component& c) { return "component " + c.Name(); })
        .Method("Face", [](Lamp&, Ref<Transform> t) { return "transform " + t->Name(); })
        .Method("Aim", [](Lamp&, float n, Ref<Transform> t,
                          Shade s) { return fmt::format("{} {} {}", n, t->Name(), Engine::EnumName(s)); })
        .Method("Become", [](Lamp&, TypeValueHolder holder) { return holder.ToType()->Name(); })
        .Method("Mix", [](Lamp&, int, float) {})
        .Method("Mix", [](Lamp&, float, int) {})
        .Method("Count", [](Lamp& lamp) { ++lamp.count; })
        .Method("Break", [](Lamp&) { throw std::runtime_error("broken"); })
        .Method("Who", [](Lamp& lamp) { return lamp.Name(); });
  }

  FrameworkEvent<Ref<Transform>, int> touched;
  int count = 0;
};
REGISTER_TYPE(Lamp, "Events.ListeningLamp");

// Names Lamp as its type even while it holds none, so the type can be asked for before there is an
// object. It is left unregistered, which the test of type ids relies on.
struct Picker : DynamicEventParameter {
  Value GetObject() const override { return Value(lamp); }
  const Engine::Type& GetObjectType() const override { return TypeOf<Lamp>(); }

  Ref<Lamp> lamp;
};

class FrameworkEventTest : public Testing::GameTest {
 protected:
  // The listeners land in a YAML flow list, so one with commas in its arguments needs quotes
  // around it or it would fall apart into several. The lamp returned is Desk's, not that of its
  // child Wall.
  Lamp& Wire(std::string_view listeners) {
    const auto scene = Load(fmt::format("- {{name: Desk, ListeningLamp: {{touched: [{}]}}, children: [{{name: Wall, "
                                        "ListeningLamp: {{}}}}]}}",
                                        listeners),
                            fmt::format("Scene{}", ++_scenes));
    return *scene->FindComponent<Lamp>();
  }

  static std::vector<Value> Touch(const Lamp& lamp) { return lamp.touched.Invoke(lamp.GetTransform(), 7); }

 private:
  int _scenes = 0;
};

TEST_F(FrameworkEventTest, ChoosesOverloadsWidensAndRemaps) {
  const std::pair<const char*, const char*> cases[] = {
      {"Wall.Set(1)", "int 1"},
      {"Wall.Set(1.5)", "float 1.5"},
      {"Wall.Set(\"1\")", "text 1"},
      {"Wall.Set($1)", "int 7"},
      {"Wall.Set($0)", "anything"},
      {"Wall.Fade(2)", "float 2"},
      {"Wall.Fade($1)", "float 7"},
      {"Wall.Face($0)", "transform Desk"},
      {"Wall.Face(Wall:ListeningLamp)", "component Wall"},
      {"Wall.Aim($1, $0, Dim)", "7 Desk Dim"},
      {"Wall.Aim(1, Wall, Dark)", "1 Wall Dark"},
      {"Wall.Become(ListeningLamp)", "Events.ListeningLamp"},
  };
  for (const auto& [listener, expected] : cases) {
    // Each case is one quoted listener, so exactly one result is expected. `Set($0)` shows the
    // fallback: a transform fits neither int, float nor string and goes to the overload for a
    // Value. `Aim($1, $0, Dim)` shows that arguments of the event may be used in another order.
    const std::vector<Value> results = Touch(Wire(fmt::format("'{}'", listener)));
    ASSERT_EQ(results.size(), 1u) << listener;
    EXPECT_EQ(results[0].As<std::string>(), expected) << listener;
  }
}

TEST_F(FrameworkEventTest, ListenersThatCouldNeverRunAreContentErrors) {
  Wire("Wall.Explode");
  EXPECT_TRUE(TakeError("Wall.Explode"));
  // `~` is null in YAML. A method that needs a transform is not called without one, so a fixed
  // null there would silence the listener for good.
  Wire("'Wall.Aim(1, ~, Dim)'");
  EXPECT_TRUE(TakeError("Aim would never be called"));
}

TEST_F(FrameworkEventTest, DeadTargetsAreSkippedButAFailureStopsTheRest) {
  Lamp& lamp = Wire("Wall.Who, .Count, .Who");
  Engine::DestroyNow(Find("Wall"));
  const std::vector<Value> results = Touch(lamp);
  // Results keep one place for each listener: the first is empty because Wall is gone, the second
  // because Count returns nothing.
  EXPECT_TRUE(results[0].IsEmpty() && results[1].IsEmpty());
  EXPECT_EQ(results[2].As<std::string>(), "Desk");

  Lamp& failing = Wire(".Count, .Break, .Count");
  EXPECT_THROW(Touch(failing), std::runtime_error);
  // The exception leaves Invoke at the second listener, so the third never adds its one.
  EXPECT_EQ(failing.count, 1);
}

// Both the target Wall and the argument `.` have to move to the copy. Had they stayed with the
// original, the text would say Desk, and the count of the clone's child would be 0.
TEST_F(FrameworkEventTest, ACloneCallsItsOwnObjects) {
  const Ref<Lamp> clone = Engine::Instantiate(Wire("Wall.Count, 'Wall.Aim($1, ., Dim)'"));
  EXPECT_EQ(Touch(*clone)[1].As<std::string>(), "7 Desk(Clone) Dim");
  EXPECT_EQ(clone->GetTransform().Child(0).GetComponent<Lamp>()->count, 1);
}

TEST_F(FrameworkEventTest, ListenersBuiltInCode) {
  Lamp& lamp = Wire("");
  FrameworkEventListener listener(lamp, "Set", std::array{Value(5)});
  const std::array given{Value(0.5f)};
  // The overload is chosen anew for each call from the values at hand: 0.5 takes the float one.
  // The next mapping uses index 1, which does not exist with one parameter and one given value, so
  // the stored 5 is used and the int overload runs.
  listener.SetRemap(0, 0);
  EXPECT_EQ(listener.Invoke(given).As<std::string>(), "float 0.5");
  listener.SetRemap(0, 1);
  EXPECT_EQ(listener.Invoke(given).As<std::string>(), "int 5");
  EXPECT_EQ(listener.GetReturnType(), &TypeOf<std::string>());
  EXPECT_THROW(listener.GetParameterFromArray(0)->SetValue(Value("five")), std::invalid_argument);

  // Set has no overload declared with a double. The failed attempt leaves the listener with its
  // method and its stored 5.
  EXPECT_FALSE(listener.CreateFromTypes(std::array{&TypeOf<double>()}));
  EXPECT_EQ(listener.TryGetDynamicParameterIndex(0), -1);
  EXPECT_EQ(listener.Invoke().As<std::string>(), "int 5");

  ASSERT_TRUE(
      listener.CreateMethodFromTypes("Aim", std::array{&TypeOf<float>(), &TypeOf<Transform>(), &TypeOf<Shade>()}));
  // The transform is still null, so the call is skipped. Once it is set, the other two show their
  // defaults: 0 for the float and Dim, the lowest value that is not negative, for the Shade.
  EXPECT_TRUE(listener.Invoke().IsEmpty());
  listener.GetParameterFromArray(1)->SetValue(Value(lamp.GetTransform()));
  EXPECT_EQ(listener.Invoke().As<std::string>(), "0 Desk Dim");

  // Creating the listener succeeds; only the call finds that (1, 2) fits (int, float) and (float,
  // int) alike.
  ASSERT_TRUE(listener.CreateMethodFromValues("Mix", std::array{Value(1), Value(2)}));
  EXPECT_THROW(listener.Invoke(), std::invalid_argument);
}

TEST_F(FrameworkEventTest, AProviderSuppliesTheTargetOrAnArgument) {
  Lamp& lamp = Wire("");
  const Ref<Picker> picker = lamp.GetGameObject().AddComponent<Picker>();
  // Who is a method of Lamp, not of Picker: the listener calls it on the object that the picker
  // provides, and does nothing while that is null. With useDynamicParameter off the target is the
  // picker itself, which has no such method.
  FrameworkEventListener indirect(picker, "Who");
  EXPECT_TRUE(indirect.Invoke().IsEmpty());
  picker->lamp = Get<Lamp>("Wall");
  EXPECT_EQ(indirect.Invoke().As<std::string>(), "Wall");
  indirect.useDynamicParameter = false;
  EXPECT_TRUE(indirect.Invoke().IsEmpty());

  FrameworkEventListener facing(lamp, "Face", std::array{Value(lamp.GetTransform())});
  // The provider's lamp replaces the stored transform, and with it the overload changes. Below, a
  // lamp does not fit the int parameter, so the stored 5 stays in use.
  facing.GetParameterFromArray(0)->valueProvider = picker;
  EXPECT_EQ(facing.Invoke().As<std::string>(), "component Wall");
  FrameworkEventListener mismatched(lamp, "Set", std::array{Value(5)});
  mismatched.GetParameterFromArray(0)->valueProvider = picker;
  EXPECT_EQ(mismatched.Invoke().As<std::string>(), "int 5");
}

template <class A, class B>
struct Pair {
  static void Describe(Engine::TypeBuilder<Pair>& type) { type.template TemplateArguments<A, B>(); }
};
using ShadedPair = Pair<Shade, Lamp>;
REGISTER_TYPE(ShadedPair, "Events.Pair`2[Shade,Lamp]");
struct NamedPair : ShadedPair {};

TEST_F(FrameworkEventTest, TypesHaveStableIdsAndPrintableNames) {
  using namespace TypeExtensions;
  // A fixed number, so that any change in how ids are computed shows up here. An unregistered type
  // has the id 0, which leads back to no type.
  EXPECT_EQ(GetTypeID(TypeOf<ValueHolder>()), -8196731255418328010);
  EXPECT_EQ(GetTypeFromID(GetTypeID(TypeOf<Shade>())), &TypeOf<Shade>());
  EXPECT_EQ(GetTypeID(TypeOf<Picker>()), 0);
  EXPECT_EQ(GetTypeFromID(0), nullptr);

  EXPECT_EQ(FullNameSafeFormat(TypeOf<ShadedPair>()), "Pair__Events_Lamp_Shade_Events_ListeningLamp");
  EXPECT_EQ(FullNameNiceFormatAndNamespace(TypeOf<Shade>()), "Events.Events.Lamp.Shade");
  // NamedPair is no instance of the template itself; the check has to find that in its base.
  EXPECT_TRUE(TypeExtensionsUtility::CheckGenericType(TypeOf<NamedPair>(), "Events.Pair`2"));
  EXPECT_TRUE(CanGenerateSerializer(&TypeOf<Lamp>()));
  EXPECT_FALSE(CanGenerateSerializer(&TypeOf<ShadedPair>()) || CanGenerateSerializer(&TypeOf<DynamicEventParameter>()));
}

}  // namespace
}  // namespace Framework
