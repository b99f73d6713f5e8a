/*
 * Reads an exported level from the persistent data folder, parses it and then throws, whatever the
 * outcome.
 */
#include "presentation/battleview/effects/levelLoadTest.h"

#include "core/json/JsonReader.h"
#include "framework/common/Utillities.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tarvok::Battle::FrontEnd {

void levelLoadTest::Start() {
    const std::filesystem::path file = Nimbra::Common::PersistentData::Folder() / kExportPath;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("not ofund");
    std::stringstream text;
    text << in.rdbuf();
    // Neither the parsed value nor this message is looked at; only a file that can't be opened
    // changes which exception is thrown.
    std::string error;
    (void)core::ParseJson(text.str(), &error);
    throw std::runtime_error("Obsolete");
}

} // namespace Tarvok::Battle::FrontEnd
