/*
 * Checks the promotion documents and the helpers that read them. JSON is parsed into the typed
 * structures, or a structure is filled by hand, and the lookups, weighted picks, ordering and
 * short codes are then asked for their answers. Options are found by exact key, and a pick among
 * weighted values depends on the property's own offset together with a percentage. The install's
 * identifier lives in the preferences, so it is checked across restarts.
 */
#include "crosspromo/documents.h"

#include "engine/platform/preferences.h"
#include "engine/reflect/json.h"
#include "support/game_test.h"

namespace CrossPromo {
namespace {

using testing::ElementsAre;

class Documents : public Testing::GameTest {};

TEST_F(Documents, LookupsTakeTextsFirstAndTypedOnesSkipOtherKinds) {
  const auto info = Engine::Json::Read<GameInfo>(R"({
    "BooleanOptions": [{"Key": "shared", "Value": true}, {"Key": "new_game", "Value": true}],
    "StringOptions": [{"Key": "shared", "Value": "text"}],
    "ABStringOptions": [{"Key": "only_ab", "Offset": 0.5, "Values": [{"Weight": 1, "Value": "x"}]}],
    "BundleIdentifier": "com.maker.cats", "PublicName": "Cats"})");
  EXPECT_EQ(info.BundleIdentifier, "com.maker.cats");
  ASSERT_TRUE(TryGetProperty(info, "shared"));
  // The document lists "shared" as a boolean first and as a text second, yet the untyped lookup
  // gives the text: the kind decides, not the order in the JSON.
  EXPECT_TRUE(dynamic_cast<const StringDynamicProperty*>(TryGetProperty(info, "shared")));
  ASSERT_TRUE(TryGetProperty<BooleanDynamicProperty>(info, "shared"));
  EXPECT_TRUE(TryGetProperty<BooleanDynamicProperty>(info, "shared")->Value);
  // A typed lookup matches the exact kind, so a weighted text is not found as a plain one, while
  // the untyped lookup does find it.
  EXPECT_FALSE(TryGetProperty<StringDynamicProperty>(info, "only_ab"));
  EXPECT_TRUE(TryGetProperty(info, "only_ab"));
  EXPECT_FALSE(TryGetProperty(info, "Shared"));
  EXPECT_TRUE(IsFlagSet(info, "new_game"));
  EXPECT_FALSE(IsFlagSet(info, "missing"));
}

TEST_F(Documents, AConfigurationReadsItsGroupsAndKeepsMissingListsEmpty) {
  const auto configuration = Engine::Json::Read<CrossPromoConfiguration>(R"({
    "PublicName": "Vostrel",
    "StringOptions": [{"Key": "click_url", "Value": "https://shop/{TARGET_IDENTIFIER}"}],
    "Groups": [{"GroupKey": "corner", "Items": [{"GameInfoKey": "Games/cats.json"}]}]})");
  ASSERT_EQ(configuration.Groups.size(), 1u);
  EXPECT_EQ(configuration.Groups[0].Items.at(0).GameInfoKey, "Games/cats.json");
  EXPECT_TRUE(configuration.Groups[0].BooleanOptions.empty());
  EXPECT_EQ(TryGetProperty<StringDynamicProperty>(configuration, "click_url")->Value,
            "https://shop/{TARGET_IDENTIFIER}");
}

TEST_F(Documents, AWeightedPickFollowsTheOffsetAndNeverReadsOutside) {
  struct Case {
    double offset, percent;
    std::vector<int> weights;
    int index;
  };
  // Offset and percent are added, wrapped past one and scaled by the sum of the weights. 0.5 +
  // 0.25 of 4 is 3, past the first weight of 1, so index 1; 0.9 + 0.3 wraps to 0.2, which is 0.4
  // of 2, so index 0. A value on a boundary belongs to the lower entry: 0.1 of 10 is exactly 1,
  // still index 0. A sum of exactly one stays on the last entry, and weights that are all zero
  // give the first.
  for (const Case& c : std::vector<Case>{{0.5, 0.25, {1, 3}, 1},
                                         {0.6, 0.4, {1, 1}, 1},
                                         {0.0, 0.3, {0, 0}, 0},
                                         {0.9, 0.3, {1, 1}, 0},
                                         {0.0, 0.1, {1, 1, 8}, 0},
                                         {0.0, 0.25, {1, 1, 8}, 2}}) {
    ABTextureAssetDynamicProperty property;
    property.Offset = c.offset;
    for (int weight : c.weights) property.Values.push_back({weight, "picture" + std::to_string(weight)});
    // No pick gives this value, so the check below proves that GetEntry wrote the index.
    int index = -5;
    EXPECT_EQ(property.GetEntry(c.percent, index), &property.Values[c.index]) << c.offset << " " << c.percent;
    EXPECT_EQ(index, c.index);
  }
  ABTextureAssetDynamicProperty empty;
  int index = -5;
  EXPECT_EQ(empty.GetEntry(0.5, index), nullptr);
}

TEST_F(Documents, AnOffsetOfZeroIsRedrawnBeforeWritingAndAMissingOneIsDrawnOnReading) {
  ABBooleanDynamicProperty property;
  property.Offset = 0;
  property.BeforeWrite();
  EXPECT_GT(property.Offset, 0);
  EXPECT_LT(property.Offset, 1);
  const auto read = Engine::Json::Read<ABBooleanDynamicProperty>(R"({"Key": "k", "Values": []})");
  EXPECT_GE(read.Offset, 0);
  EXPECT_LT(read.Offset, 1);
  EXPECT_EQ(Engine::Json::Read<ABBooleanDynamicProperty>(R"({"Key": "k", "Offset": 0.25})").Offset, 0.25);
}

TEST_F(Documents, OrderingBringsMarkedOnesForwardOnlyWhenTheFlagIsSet) {
  GamesGroup group;
  std::vector<std::string> games = {"a", "b", "c", "d"};
  const auto isNew = [](const std::string& game) { return game == "c" || game == "d"; };
  CheckOrder(group, std::span(games), "order_new", isNew);
  EXPECT_THAT(games, ElementsAre("a", "b", "c", "d"));
  group.BooleanOptions.push_back({});
  group.BooleanOptions[0].Key = "order_new";
  group.BooleanOptions[0].Value = true;
  CheckOrder(group, std::span(games), "order_new", isNew);
  // The marked games move ahead as a block, and both blocks keep their inner order.
  EXPECT_THAT(games, ElementsAre("c", "d", "a", "b"));

  CheckRandomize(group, std::span(games), "randomize_order");
  EXPECT_THAT(games, ElementsAre("c", "d", "a", "b"));
  group.BooleanOptions[0].Key = "randomize_order";
  std::set<std::vector<std::string>> orders;
  for (int i = 0; i < 50; ++i) {
    CheckRandomize(group, std::span(games), "randomize_order");
    orders.insert(games);
  }
  // Four games have 24 orders, so fifty shuffles all but surely show more than five. Sorting
  // afterwards proves that no game was lost or doubled.
  EXPECT_GT(orders.size(), 5u);
  std::ranges::sort(games);
  EXPECT_THAT(games, ElementsAre("a", "b", "c", "d"));
}

TEST_F(Documents, TheABIdentifierIsKeptAcrossLaunches) {
  const double first = ABIdentifier();
  EXPECT_TRUE(Engine::Preferences::HasKey("CrossPromoABIdentifier"));
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 1);
  Restart();
  EXPECT_EQ(ABIdentifier(), first);
  // The preference holds an integer, and the identifier is that integer divided by the largest
  // 32-bit one.
  EXPECT_DOUBLE_EQ(first, Engine::Preferences::GetInt("CrossPromoABIdentifier") / 2147483647.0);
  // Read once a run: a preference changed meanwhile counts from the next launch.
  const int other = Engine::Preferences::GetInt("CrossPromoABIdentifier") / 2 + 1;
  // Half the stored value plus one stays in the integer's range and differs from any stored value
  // above 2: 1000 becomes 501.
  Engine::Preferences::SetInt("CrossPromoABIdentifier", other);
  EXPECT_EQ(ABIdentifier(), first);
  Restart();
  EXPECT_DOUBLE_EQ(ABIdentifier(), other / 2147483647.0);
}

TEST_F(Documents, TheShortenerGivesTheFirstCode) {
  const auto table = Engine::Json::Read<BundleIdentifierShortner>(
      R"({"_entries": [{"ShortIdentifier": "k3", "BundleIdentifier": "com.maker.cats"},
                       {"ShortIdentifier": "Zp", "BundleIdentifier": "com.maker.cats"}]})");
  EXPECT_EQ(table.TryGetShortIdentifier("com.maker.cats"), "k3");
  EXPECT_EQ(table.TryGetShortIdentifier("com.maker.dogs"), std::nullopt);
}

}  // namespace
}  // namespace CrossPromo
