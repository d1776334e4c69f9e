#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Type;

/// What an object has to say about its own content. Whoever asked adds the file and line.
class Findings {
 public:
  void Report(std::string problem) { _problems.push_back(std::move(problem)); }
  /// Reports `value` if something else in the same scene or template claimed it as its `kind`, say "save id".
  void Unique(std::string_view kind, std::string_view value);
  std::vector<std::string> Take() { return std::exchange(_problems, {}); }

 private:
  std::vector<std::string> _problems;
  std::set<std::string> _claimed;
};

/// The base of game objects, components and assets: owned by the engine and held by `Ref`.
class Object : public Tracked {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const Type& GetType() const;
  /// A component has the name of its game object.
  virtual const std::string& Name() const = 0;
  /// Says which object this is, in the log.
  virtual std::string Path() const { return Name(); }
  /// Called once everything is loaded, by the content check, tests and the driver; never in the game.
  virtual void Check(Findings&) const {}

 private:
  friend class Cloner;
  friend class Type;
  friend class World;

  mutable const Type* _type = nullptr;
  /// This object's copy, while it is being cloned.
  mutable Object* _copy = nullptr;
};

/// Destroys a game object, a component or a cloned asset at the end of the frame in which `delay` seconds have
/// passed. Null and destroyed objects are fine.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }
void DestroyNow(Object* object);
inline void DestroyNow(Object& object) { DestroyNow(&object); }

/// Logs the exception being handled, with the path of `context` if it is an `Object`.
void ReportFailure(const Tracked* context);

/// Calls game code on the engine's behalf: a failure is logged and the caller goes on.
template <class F>
void Guarded(const Tracked* context, F&& call) {
  try {
    call();
  } catch (...) {
    ReportFailure(context);
  }
}

}  // namespace Engine
