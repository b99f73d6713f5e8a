// Stack texts for logs and reports. The executable exports none of its own symbols:
// a table of every function's name would stay mapped and touched for the whole run.
// So the names of its own functions come from the symbol table in its file, read
// only while a stack text is being made; shared libraries' functions are named by
// the symbols they export.
#include "core/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fstream>
#include <vector>
#endif

namespace core {

#ifdef __EMSCRIPTEN__
// The browser knows the WebAssembly call stack; it names functions where the build kept their names.
std::string StackText(int) {
    char text[4096];
    emscripten_get_callstack(EM_LOG_C_STACK | EM_LOG_NO_PATHS, text, sizeof text);
    return text;
}
#else
namespace {

struct Frame {
    const void* address = nullptr;
    Dl_info where{};
    bool known = false;   // dladdr found the object it lies in
    bool own = false;     // it lies in the executable
    uintptr_t offset = 0; // the executable's own address of the call, for its symbol table
    std::string name;     // mangled, when found
};

bool Read(std::ifstream& file, uint64_t at, void* into, size_t size) {
    file.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(file.read(static_cast<char*>(into), static_cast<std::streamsize>(size)));
}

// Names the executable's frames from the function symbols in its file, read a
// piece at a time so that making the text holds little memory.
void NameOwnFrames(std::vector<Frame>& frames, const void* base) {
    std::ifstream file("/proc/self/exe", std::ios::binary);
    Elf64_Ehdr header{};
    if (!Read(file, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_phentsize != sizeof(Elf64_Phdr))
        return;
    // Symbol values are link-time addresses; the first loaded segment starts at the base.
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!Read(file, header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr))) return;
    auto firstLoad = std::find_if(segments.begin(), segments.end(),
                                  [](const Elf64_Phdr& s) { return s.p_type == PT_LOAD; });
    if (firstLoad == segments.end()) return;
    const uintptr_t bias = reinterpret_cast<uintptr_t>(base) - (firstLoad->p_vaddr & ~uintptr_t(0xfff));
    for (Frame& f : frames)
        // A return address points past its call; the call itself lies just before.
        if (f.own) f.offset = reinterpret_cast<uintptr_t>(f.address) - 1 - bias;

    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!Read(file, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) return;
    for (const Elf64_Shdr& table : sections) {
        if (table.sh_type != SHT_SYMTAB || table.sh_entsize != sizeof(Elf64_Sym) ||
            table.sh_link >= sections.size())
            continue;
        std::vector<Elf64_Sym> found(frames.size());
        std::vector<Elf64_Sym> piece(4096);
        size_t left = table.sh_size / sizeof(Elf64_Sym);
        uint64_t at = table.sh_offset;
        while (left > 0) {
            const size_t count = std::min(left, piece.size());
            if (!Read(file, at, piece.data(), count * sizeof(Elf64_Sym))) return;
            at += count * sizeof(Elf64_Sym);
            left -= count;
            for (size_t s = 0; s < count; ++s) {
                const Elf64_Sym& symbol = piece[s];
                if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF) continue;
                const uint64_t end = symbol.st_value + std::max<uint64_t>(symbol.st_size, 1);
                for (size_t i = 0; i < frames.size(); ++i)
                    if (frames[i].own && frames[i].offset >= symbol.st_value && frames[i].offset < end)
                        found[i] = symbol;
            }
        }
        const Elf64_Shdr& strings = sections[table.sh_link];
        for (size_t i = 0; i < frames.size(); ++i) {
            if (!found[i].st_name || found[i].st_name >= strings.sh_size) continue;
            file.clear();
            file.seekg(static_cast<std::streamoff>(strings.sh_offset + found[i].st_name));
            std::getline(file, frames[i].name, '\0');
        }
        return;
    }
}

std::string Demangled(const std::string& name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    std::string result = status == 0 && text ? text : name;
    std::free(text);
    return result;
}

} // namespace

std::string StackText(int skip) {
    void* addresses[48];
    const int count = backtrace(addresses, 48);
    Dl_info self{};
    if (!dladdr(reinterpret_cast<const void*>(&StackText), &self)) self.dli_fbase = nullptr;
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) {
        Frame& f = frames.emplace_back();
        f.address = addresses[i];
        f.known = dladdr(f.address, &f.where) != 0;
        f.own = f.known && self.dli_fbase && f.where.dli_fbase == self.dli_fbase;
        if (f.known && f.where.dli_sname) f.name = f.where.dli_sname;
    }
    if (self.dli_fbase) NameOwnFrames(frames, self.dli_fbase);
    // `skip` counts from this function's own frame; a sanitizer's stand-in for the
    // backtrace call may lie above it.
    size_t first = static_cast<size_t>(std::max(skip, 0));
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i].name.empty() && Demangled(frames[i].name).starts_with("core::StackText")) {
            first = i + static_cast<size_t>(std::max(skip, 0));
            break;
        }
    std::string text;
    for (size_t i = first; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        text += "  at ";
        if (!f.name.empty()) {
            text += Demangled(f.name);
        } else {
            const uintptr_t base = f.known ? reinterpret_cast<uintptr_t>(f.where.dli_fbase) : 0;
            text += fmt::format("{}(+0x{:x}) [{}]", f.known && f.where.dli_fname ? f.where.dli_fname : "?",
                                reinterpret_cast<uintptr_t>(f.address) - base, f.address);
        }
        text += '\n';
    }
    return text;
}
#endif

} // namespace core
