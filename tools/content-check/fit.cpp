#include "fit.h"

#include "engine/content/loader.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "framework/localization/localized_text.h"
#include "framework/utility/types/enum_helpers.h"

namespace ContentCheck {
namespace {

using LanguageLocalization::Core::Language;
using LanguageLocalization::Core::Localization;
using LocalizedText = LanguageLocalization::Core::LocalizedTextComponent<Engine::Text>;

/// A text may shrink this far to fit before it counts as too long for its box.
constexpr float LeastShare = 2.0f / 3;
/// As the layout allows for rounding.
constexpr float Slack = 1.001f;

/// What is wrong with the text as it stands in its box, or nothing.
std::string Misfit(const Engine::Text& text, Engine::Vec2 box) {
  const Engine::TextLayout& layout = text.LayoutIn(box);
  if (layout.size * Slack < text.FontSize() * LeastShare) {
    return fmt::format("it would shrink to {:.0f}% of its size", 100 * layout.size / text.FontSize());
  }
  if (layout.extent.x > box.x * Slack || layout.extent.y > box.y * Slack) {
    return fmt::format("it takes {:.0f}x{:.0f} of a {:.0f}x{:.0f} box", layout.extent.x, layout.extent.y, box.x, box.y);
  }
  return {};
}

void CheckTemplate(const std::string& name, const Engine::GameObject* original, Engine::Transform& canvas,
                   const Localization& settings) {
  if (original->GetTransform().GetComponentsInChildren<LocalizedText>(Engine::Inactive::Include).empty()) return;

  const Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*original, &canvas);
  Engine::Service<Engine::Layouts>().UpdateAll();
  const auto texts = copy->GetTransform().GetComponentsInChildren<LocalizedText>(Engine::Inactive::Include);
  const Language chosen = settings.SelectedLanguage();
  for (int position = 0; position < static_cast<int>(settings.InputFiles().size()); ++position) {
    const auto language = static_cast<Language>(position);
    Localization::Instance()->SelectLanguage(language);
    for (const Engine::Ref<LocalizedText>& localized : texts) {
      // As on its first frame, which a check does not run.
      if (!localized->Text) localized->Text = localized->GetComponent<Engine::Text>();
      if (localized->Key().empty() || !localized->Text) continue;
      localized->OnLocalize();
      const Engine::Vec2 box = Engine::RectTransform::Of(localized->Text->GetGameObject()).GetRect().Size();
      // A text without a box is placed at a point and may take what room it needs.
      if (box.x <= 0 || box.y <= 0) continue;
      if (const std::string problem = Misfit(*localized->Text, box); !problem.empty()) {
        const Engine::TextAsset* file = settings.InputFiles()[position].textAsset;
        Engine::Log::Error("{}: the text \"{}\" does not fit its box in {} ({}): {}", file ? file->Name() : "?",
                           localized->Key(), name, localized->Path(), problem);
      }
    }
  }
  Localization::Instance()->SelectLanguage(chosen);
  Engine::Service<Engine::World>().DestroyNow(*copy);
}

}  // namespace

void CheckTextsFit() {
  const Engine::Ref<Localization> settings = Localization::Instance();
  if (!settings) return;
  const Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Texts at rest");
  root->AddComponent<Engine::Canvas>()->SetMode(Engine::Canvas::Mode::Overlay);
  root->GetComponent<Engine::Canvas>()->FitToScreen();
  // Those that others nest or extend are checked inside them, where their boxes have the size they are shown at.
  for (const auto& [name, original] : Engine::Content::LoadedTemplates()) {
    CheckTemplate(name, original.Get(), root->GetTransform(), *settings);
  }
  Engine::Service<Engine::World>().DestroyNow(*root);
}

}  // namespace ContentCheck
