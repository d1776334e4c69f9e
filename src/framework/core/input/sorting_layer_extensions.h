/*
 * Names five sorting layers and puts a renderer or sorting group on one of them. Each getter looks
 * its layer up by name on every call and nothing is kept here, so the strings must match the layer
 * names that the engine knows.
 */
#pragma once

#include "engine/render/sorting.h"

/// The game's sorting layers. The setters take a renderer or a sorting group.
namespace Framework::SortingLayerExtensions {

inline Engine::SortingLayer Default() { return Engine::SortingLayer::Named("Default"); }
inline Engine::SortingLayer Draggable() { return Engine::SortingLayer::Named("DRAGGABLE"); }
inline Engine::SortingLayer Interactive() { return Engine::SortingLayer::Named("INTERACTIVE"); }
inline Engine::SortingLayer Overlay() { return Engine::SortingLayer::Named("OVERLAY"); }
inline Engine::SortingLayer UI() { return Engine::SortingLayer::Named("UI"); }

// The setters go through the getters above, so each layer's name is spelled in one place.
inline void SetDefaultSortingLayer(Engine::Sortable& sortable) { sortable.SetSortingLayer(Default()); }
inline void SetDraggableSortingLayer(Engine::Sortable& sortable) { sortable.SetSortingLayer(Draggable()); }
inline void SetInteractiveSortingLayer(Engine::Sortable& sortable) { sortable.SetSortingLayer(Interactive()); }
inline void SetOverlaySortingLayer(Engine::Sortable& sortable) { sortable.SetSortingLayer(Overlay()); }
inline void SetUISortingLayer(Engine::Sortable& sortable) { sortable.SetSortingLayer(UI()); }

}  // namespace Framework::SortingLayerExtensions
