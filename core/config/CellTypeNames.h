#pragma once
// Readable names of cell field types for error messages: "int", "float",
// "text", "Number", "list of Currency", ... Types without a name of their own
// are shown by their C++ name.

#include <string>
#include <typeindex>

namespace TOLVE {

std::string CellTypeName(std::type_index type);

}  // namespace TOLVE
