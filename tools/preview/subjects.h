#pragma once

#include "arguments.h"

/// Each of these saves one or more pictures. They throw if the subject doesn't exist.
namespace Preview {

void ShootStrips(const Arguments& arguments);
void ShootSkins(const Arguments& arguments);
void ShootTemplate(const Arguments& arguments);
void ShootPopup(const Arguments& arguments);

}  // namespace Preview
