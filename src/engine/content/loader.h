#pragma once

#include <set>
#include <span>

#include "engine/content/node.h"
#include "engine/scene/scene.h"

/// How the engine itself turns descriptions into objects.
namespace Engine::Content {

std::string ScenePath(std::string_view name);
/// The scene's objects with their templates expanded. Throws `ContentError` if the file is missing or malformed.
std::vector<Node> ReadScene(const std::string& path);
/// Makes dormant objects of expanded descriptions, as roots of `scene`.
void Build(std::span<const Node> objects, Scene* scene);
/// As `LoadTemplate`, but throws `ContentError`.
GameObject& LoadTemplate(const Node& name);

/// The registered type that a key such as "BoxCollider#lid" names. Throws `ContentError`.
const Type& TypeNamed(const Node& key);
/// The label that a component of the file being loaded was given.
std::string_view LabelOf(const Object& component);
/// Fills the empty fields that are marked `FromSelf`, `FromChildren` or `FromParents`.
void FillReferences(Behaviour& behaviour);
/// Logs the required fields that are empty and, if the run checks content, what the object's `Check` finds.
void Verify(const Object& object, const Node& origin, Findings& findings);
/// Runs `load`; a failure is logged, at `origin` unless it knows better.
void Attempt(const Node& origin, const std::function<void()>& load);

/// Loads every asset, template and scene without running any, which logs each mistake.
void CheckEverything();
/// The templates loaded so far, by name, each as the dormant original that copies are made from.
std::vector<std::pair<std::string, Ref<GameObject>>> LoadedTemplates();
/// After `CheckEverything`: the components that neither content nor code creates.
std::vector<const Type*> UnusedComponents();

}  // namespace Engine::Content
