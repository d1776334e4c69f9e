/*
 * Switches an object, or the object that a component sits on, on or off, and ignores null
 * references.
 */
#pragma once

namespace Game::StickerPopupHelpers {

using namespace Engine;

inline void Show(Ref<GameObject> object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& component, bool shown) {
  if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace Game::StickerPopupHelpers
