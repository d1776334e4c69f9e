// The engine's core in one include; it is also the precompiled header. Drawing, physics, tweens, sound, UI and
// animation have headers of their own.
#ifndef VOSTREL_ENGINE_ENGINE_H
#define VOSTREL_ENGINE_ENGINE_H

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/content/node.h"
#include "engine/content/reader.h"
#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/value.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/wired_event.h"

#endif
