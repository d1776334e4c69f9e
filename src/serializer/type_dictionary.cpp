/*
 * Chooses prime slot counts for the hash table keyed by type. Growing doubles the old size and
 * rounds up to a prime, which comes from the table while that reaches far enough and from trial
 * division after it.
 */
#include "serializer/type_dictionary.h"

namespace BinarySerialization::PrimeHelpers {

const std::array<int, 72> Primes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(int candidate) {
  if (candidate % 2 == 0) return candidate == 2;
  // The 64-bit divisor keeps its square from overflowing when the candidate is near INT32_MAX.
  for (int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

int GetPrime(int min) {
  // The binary search needs the table in ascending order; a minimum of 12 gives 17.
  if (const auto prime = std::ranges::lower_bound(Primes, min); prime != Primes.end()) return *prime;
  for (int64_t candidate = min | 1; candidate < INT32_MAX; candidate += 2) {
    if (IsPrime(static_cast<int>(candidate))) return static_cast<int>(candidate);
  }
  return min;
}

int ExpandPrime(int oldSize) {
  const int64_t doubled = 2 * static_cast<int64_t>(oldSize);
  // Doubled in 64 bits, a large size stays positive and is capped here. A size of 4 becomes 8 and
  // then 11.
  if (static_cast<uint32_t>(doubled) > static_cast<uint32_t>(MaxPrimeArrayLength)) return MaxPrimeArrayLength;
  return GetPrime(static_cast<int>(doubled));
}

}  // namespace BinarySerialization::PrimeHelpers
