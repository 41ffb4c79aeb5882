// placeholder until the validation lands
#include "engine/custom_matrix.h"
namespace zv {
bool ValidateCustomMatrix(Session&, std::string_view, char) { return false; }
}  // namespace zv
