#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// A readable name of a type for error messages ("GameEvents::SubmitSuccess", not "N10Game...").
std::string TypeName(const std::type_info& type);

}  // namespace platform
