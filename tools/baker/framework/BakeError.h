#pragma once
// A fault in a content file. It names the file and the place in it (a line and column,
// or a path inside a JSON document), so the author can go straight to it.
#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
public:
    BakeError(std::string file, std::string place, const std::string& message);

    const std::string& File() const { return file_; }
    const std::string& Place() const { return place_; }

private:
    std::string file_;
    std::string place_;
};

// "file:line:column" for messages about a text position.
std::string LineColumn(int line, int column);

} // namespace bake
