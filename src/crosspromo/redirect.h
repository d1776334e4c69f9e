#pragma once

#include "crosspromo/promotion.h"

namespace CrossPromo {

class CrossPromoSystem;
struct CrossPromoSettings;

/// Fills "{NAME}" patterns of a text, in the order they were added.
class SimpleVarReplacer {
 public:
  SimpleVarReplacer() = default;
  explicit SimpleVarReplacer(const SimpleVarReplacer* copyFrom);

  /// Replaces the value of a pattern given exactly as stored, else adds "{key}".
  void AddEntry(const std::string& key, std::string value);
  std::string Replace(std::string input) const;
  const std::vector<std::pair<std::string, std::string>>& ReplacementList() const { return _replacementList; }

 private:
  std::vector<std::pair<std::string, std::string>> _replacementList;
};

/// The app's own URL variables: its text options whose keys are in braces.
void AddDynamicReplacements(const GameInfo& info, SimpleVarReplacer& replacer);

/// The apps one placement showed, as one short report.
class BundledImpressionData {
 public:
  static constexpr std::size_t MaxTargetString = 100;

  explicit BundledImpressionData(std::string sender) : _sender(std::move(sender)) {}

  /// False, changing nothing, when the report would grow too long.
  bool TryAdd(std::string targetGame, int abIndex);
  /// "k3:0;Zp:-1".
  std::string GetTargetString() const;
  const std::string& Sender() const { return _sender; }

 private:
  std::string _sender;
  std::vector<std::string> _targets;
  std::vector<int> _indexes;
};

class ImpressionBatcher {
 public:
  void AddImpression(const std::string& sender, int abIndex, const std::string& targetGame);
  const std::vector<BundledImpressionData>& IterateImpressions() const { return _bundledImpressions; }
  void ClearImpressions() { _bundledImpressions.clear(); }

 private:
  std::vector<BundledImpressionData> _bundledImpressions;
};

/// The record left for `target` when a promotion of it is tapped.
Services::InstallTrackEntry CreateTrackEntry(const std::string& target, const Customizer& customizer);

/// An application identifier of dot-separated names of letters, digits and "_", such as "com.maker.game".
bool IsWellFormedApplicationIdentifier(std::string_view identifier);
/// Whether a promotion may open it: a web page or a store page.
bool IsOpenableUrl(std::string_view url);

class ICrossPromoRedirectHandler {
 public:
  virtual ~ICrossPromoRedirectHandler() = default;
  virtual void Initialize(CrossPromoSystem& system, const CrossPromoSettings& settings) = 0;
  /// A tap that may leave the app. Returns at once.
  virtual void Redirect(const CrossPromoConfiguration& configuration, const GamesGroup& group,
                        const ResolvedGameInfo& game, const Customizer& customizer) = 0;
  virtual void Impression(const CrossPromoConfiguration* configuration, const GamesGroup& group, const GameInfo& game,
                          const Customizer& customizer) = 0;
};

/// Opens the store link of a tapped app, leaves the record that attributes its install, and batches what was shown.
/// Reports only go to the log: the app's handler sends them.
class DefaultCrossPromoRedirectHandler : public Engine::Tracked, public ICrossPromoRedirectHandler {
 public:
  static constexpr int ImpressionDelayMilliseconds = 6000;

  void Initialize(CrossPromoSystem& system, const CrossPromoSettings& settings) override;
  void Redirect(const CrossPromoConfiguration& configuration, const GamesGroup& group, const ResolvedGameInfo& game,
                const Customizer& customizer) override;
  void Impression(const CrossPromoConfiguration* configuration, const GamesGroup& group, const GameInfo& game,
                  const Customizer& customizer) override;

  /// Sends what is batched, or drops it when reports can't be sent.
  Engine::Task<> SendBatchesAsync();
  /// The install check, started by `Initialize`.
  Engine::Task<> InstallCheck() const { return _installCheck; }

 protected:
  virtual Engine::Task<bool> WaitAnalyticsReady();
  virtual void SendClickEvent(const GameInfo& game, const std::string& sender, const Customizer& customizer);
  virtual void SendImpression(const BundledImpressionData& bundle);
  virtual void SendInstallEvent(const Services::InstallTrackEntry& entry);

 private:
  Engine::Task<> CheckInstall();
  Engine::Task<> RedirectAsync(std::string url, std::shared_ptr<const GameInfo> game, Customizer customizer);
  Engine::Task<> SendLater();

  std::string _urlPropertyKey = "click_url";
  CrossPromoSystem* _promoSystem = nullptr;
  std::unique_ptr<Services::IInstallTracker> _installTracker;
  ImpressionBatcher _impressionBatcher;
  std::optional<Engine::Task<>> _sendBatch;
  Engine::Task<> _installCheck;
};

}  // namespace CrossPromo

/// Sends the promotions' clicks, impressions and attributed installs to analytics.
class CrossPromoEventsHandler : public CrossPromo::DefaultCrossPromoRedirectHandler {
 public:
  /// Makes this the promotions' handler. It has to run before anything reaches for the promotions.
  static void SetupRedirectHandler();
  /// Sets it up as the run starts.
  static void ConnectTo(Engine::Runtime& runtime);

 protected:
  Engine::Task<bool> WaitAnalyticsReady() override;
  void SendClickEvent(const CrossPromo::GameInfo& game, const std::string& sender,
                      const CrossPromo::Customizer& customizer) override;
  void SendImpression(const CrossPromo::BundledImpressionData& bundle) override;
  void SendInstallEvent(const Services::InstallTrackEntry& entry) override;
};
