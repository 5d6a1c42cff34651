#pragma once
// The release every program of the project reports with --version.

#include <string_view>

namespace pw {

std::string_view programVersion();

}  // namespace pw
