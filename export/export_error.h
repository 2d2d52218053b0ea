// A failure that ends an export with a message for the user.
#pragma once

#include <stdexcept>

namespace tarvelo_export {

class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarvelo_export
