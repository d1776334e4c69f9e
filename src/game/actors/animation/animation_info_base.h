#pragma once

#include "engine/animation/skeleton_data.h"
#include "framework/utility/types/enum_helpers.h"

namespace Game {

/// Says which animation plays for each kind of the enumeration `T`.
template <class T>
class AnimationInfoBase : public Engine::Asset {
 public:
  struct AnimationModule {
    static void Describe(Engine::TypeBuilder<AnimationModule>& type) {
      type.Field("Type", &AnimationModule::Type).Field("Asset", &AnimationModule::Asset).Positional();
    }

    T Type{};
    Engine::AnimationReference Asset;
  };

  static void Describe(Engine::TypeBuilder<AnimationInfoBase>& type) {
    type.template Base<Engine::Asset>()
        .Field("_animationModules", &AnimationInfoBase::_animationModules)
        .Field("_namesakesOf", &AnimationInfoBase::_namesakesOf);
  }

  /// Empty, and logged, if the kind has none.
  Engine::AnimationReference GetAnimationAsset(T type) const {
    const AnimationModule* found = Find(type, "Animation Not Found: ");
    return found ? found->Asset : Engine::AnimationReference();
  }
  /// Null, and logged, if the kind has none.
  const AnimationModule* GetAnimationModule(T type) const { return Find(type, "Animation Module Not Found: "); }

 protected:
  void OnAfterLoad() override {
    if (!_namesakesOf) return;
    for (const T kind : Framework::EnumHelpers<T>::Values()) {
      const std::string name = Engine::EnumName(kind);
      if (_namesakesOf->FindClip(name)) _animationModules.push_back({kind, {_namesakesOf, name}});
    }
  }

 private:
  const AnimationModule* Find(T type, std::string_view complaint) const {
    for (const AnimationModule& entry : _animationModules) {
      if (entry.Type == type) return &entry;
    }
    Engine::Log::Error("{}{}", complaint, Engine::EnumName(type));
    return nullptr;
  }

  std::vector<AnimationModule> _animationModules;
  /// A kind that isn't listed gets this skeleton's animation of the same name.
  Engine::Ref<Engine::SkeletonData> _namesakesOf;
};

}  // namespace Game
