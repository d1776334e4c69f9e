/*
 * Registers the file client under the type name used in settings.
 */
#include "crosspromo/served_files.h"

namespace CrossPromo {

REGISTER_TYPE(ServedFiles, "CrossPromo.ServedFiles");

}  // namespace CrossPromo
