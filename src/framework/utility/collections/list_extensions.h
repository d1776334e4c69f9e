#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Framework::ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list, Engine::RandomGenerator& random = Engine::Random::Generator()) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) {
    std::iter_swap(list.begin() + random.Range(0, n), list.begin() + (n - 1));
  }
}

/// The same seed and list give the same order.
template <class T>
void Shuffle(std::vector<T>& list, int seed) {
  Engine::RandomGenerator random(seed);
  Shuffle(list, random);
}

template <class T>
T GetRandomItem(const std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("List size is 0, cant randomize!!");
  return list[Engine::Random::Range(0, static_cast<int>(list.size()))];
}

/// The elements of a sorted list that are equal to `element`: the one a binary search meets and those before it,
/// nearest first, then those after it.
template <class T, class Less = std::less<>>
std::vector<T> BinarySearchRange(const std::vector<T>& list, const T& element, Less less = {}) {
  const auto [first, last] = std::equal_range(list.begin(), list.end(), element, less);
  for (auto low = list.begin(), high = list.end(); low != high;) {
    const auto middle = low + (high - low - 1) / 2;
    if (middle < first) {
      low = middle + 1;
    } else if (middle >= last) {
      high = middle;
    } else {
      std::vector<T> run(first, last);
      std::reverse(run.begin(), run.begin() + (middle - first) + 1);
      return run;
    }
  }
  return {};
}

/// Removes from a sorted list the elements equal to `element` that `shouldRemove`, if given, accepts.
template <class T, class Less = std::less<>>
void BinarySearchRemove(std::vector<T>& list, const T& element, Less less = {},
                        std::type_identity_t<std::function<bool(const T&)>> shouldRemove = {},
                        bool breakAtFirst = false) {
  const auto [first, last] = std::equal_range(list.begin(), list.end(), element, less);
  const auto accepted = [&](const T& item) { return !shouldRemove || shouldRemove(item); };
  if (!breakAtFirst) {
    list.erase(std::remove_if(first, last, accepted), last);
  } else if (const auto found = std::find_if(first, last, accepted); found != last) {
    list.erase(found);
  }
}

/// What `modified` added, and what it removed.
template <class T>
std::pair<std::vector<T>, std::vector<T>> DiffList(const std::vector<T>& original, const std::vector<T>& modified) {
  const auto without = [](std::vector<T> list, const std::vector<T>& other) {
    std::erase_if(list, [&](const T& item) { return std::find(other.begin(), other.end(), item) != other.end(); });
    return list;
  };
  return {without(modified, original), without(original, modified)};
}

}  // namespace Framework::ListExtensions

/// Changed copies, for lists that someone may be walking.
namespace Framework::ArrayExtensions {

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> arr, std::type_identity_t<T> toAdd) {
  arr.push_back(std::move(toAdd));
  return arr;
}

template <class T>
[[nodiscard]] std::vector<T> AddRange(std::vector<T> arr, const std::vector<T>& toAdd) {
  arr.insert(arr.end(), toAdd.begin(), toAdd.end());
  return arr;
}

/// An index outside the array appends.
template <class T>
[[nodiscard]] std::vector<T> Insert(std::vector<T> arr, std::type_identity_t<T> toAdd, int index) {
  arr.insert(index >= 0 && index < std::ssize(arr) ? arr.begin() + index : arr.end(), std::move(toAdd));
  return arr;
}

/// Also closes the gap in `arr` itself, which keeps its length and so ends with its last element twice. An index past
/// the end removes the last element.
template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T>& arr, int index) {
  if (index < 0 || arr.empty()) throw std::out_of_range("index");
  if (index < std::ssize(arr)) std::copy(arr.begin() + index + 1, arr.end(), arr.begin() + index);
  return {arr.begin(), arr.end() - 1};
}

/// A draw that hits `indexToIgnore` takes the next element instead.
template <class T>
T GetRandomElement(const std::vector<T>& arr, int& randomIndex, int indexToIgnore = -1) {
  const int count = static_cast<int>(arr.size());
  randomIndex = Engine::Random::Range(0, count);
  if (randomIndex == indexToIgnore && ++randomIndex == count) randomIndex = 0;
  return arr.at(randomIndex);
}

}  // namespace Framework::ArrayExtensions

/// Moves storage into and out of a list without copying the elements.
namespace Framework::ListUtilities {

template <class T>
void UseBuffer(std::vector<T>& list, std::vector<T>&& buffer) {
  list = std::move(buffer);
}

template <class T>
std::span<T> ExtractBuffer(std::vector<T>& list) {
  return list;
}

template <class T>
std::vector<T> CreateFromBuffer(std::vector<T>&& buffer) {
  return std::move(buffer);
}

}  // namespace Framework::ListUtilities
