// Read before anything else under Clang 19 and later, which report libstdc++ 12's own call of the deprecated
// std::get_temporary_buffer (inside std::stable_sort) against the code that sorts. The header that makes the call is
// taken here with that warning off; a use of the function anywhere else is still an error.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma clang diagnostic pop
