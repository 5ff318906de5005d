#pragma once

#include <stdexcept>
#include <string>

// Raised for an index outside a list, with the text users of the lists know.
class EListError : public std::out_of_range {
public:
    explicit EListError(long long index)
        : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}
};
