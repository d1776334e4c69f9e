#pragma once

#include "engine/engine.h"

namespace Drive {

/// `member` is "Type.field" of an object, a member of the object itself or of an asset, or "count": how many active
/// objects the path names. Throws `Failure` if there is no such object.
std::string Read(const std::string& path, const std::string& member);

/// `wanted` may start with >, >=, <, <=, != or ~ (contains). Numbers are equal within 0.001.
bool Satisfies(const std::string& actual, std::string_view wanted);

/// Makes a call, written as in content but without its target, on an object or an asset.
void Call(const std::string& path, const std::string& call);

/// The hierarchy below the objects that `path` names, or all of it, with each object's components.
std::string Tree(const std::string& path);

}  // namespace Drive
