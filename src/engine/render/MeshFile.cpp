/*
 * Turns a MeshFileData into one flat run of bytes and back. Encode appends each item through a
 * Writer, and Decode takes the same items in the same order through a Reader that checks the
 * remaining size before it moves. The two bodies mirror each other field by field, so a change to
 * one needs the same change in the other. Write and Read add the file access around them, and
 * TryRead turns a MeshFileError into a log entry and an empty optional.
 */
#include "engine/render/MeshFile.h"

#include "core/Log.h"

#include <bit>
#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Writer and Reader copy values as raw memory with no byte swapping, so a big-endian build would
// produce and expect a different file; this stops it at compile time.
static_assert(std::endian::native == std::endian::little,
              "mesh files are written in the machine's own order");

constexpr char kMagic[4] = {'T', 'V', 'K', 'M'};
// Bits of the layout word stored in the file, telling which optional arrays follow the positions.
// A mesh with normals and uv0 but no colours stores 1 | 4 = 5. Existing files hold these values,
// so renumbering them would misread those files.
constexpr uint32_t kNormals = 1, kColors = 2, kUv0 = 4;

class Writer {
public:
    template <class T>
    void Put(const T& value) {
        auto bytes = reinterpret_cast<const uint8_t*>(&value);
        out.insert(out.end(), bytes, bytes + sizeof(T));
    }
    // Writes the elements only, with no count; the reader must already know the length from the
    // header.
    template <class T>
    void PutArray(const std::vector<T>& values) {
        auto bytes = reinterpret_cast<const uint8_t*>(values.data());
        out.insert(out.end(), bytes, bytes + values.size() * sizeof(T));
    }
    // A 16-bit length, then the characters without a terminator: "lit" takes 2 + 3 = 5 bytes.
    void PutString(const std::string& text) {
        Put(static_cast<uint16_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    }
    std::vector<uint8_t> out;
};

// A cursor over bytes it does not own: both the bytes and the file name must outlive it. at_ never
// passes the end, which keeps the subtraction in Need and GetArray from wrapping round.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, std::string_view file)
        : bytes_(bytes)
        , file_(file) {}

    [[noreturn]] void Fail(std::string_view what) const {
        throw MeshFileError(fmt::format("{}: {} (at byte {} of {})", file_, what, at_, bytes_.size()));
    }
    void Need(size_t count, std::string_view what) const {
        if (count > bytes_.size() - at_) Fail(fmt::format("truncated in {}", what));
    }
    template <class T>
    T Get(std::string_view what) {
        Need(sizeof(T), what);
        T value;
        // Copied rather than read through a cast pointer, because strings of any length come
        // before some numbers and leave them unaligned.
        std::memcpy(static_cast<void*>(&value), bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    template <class T>
    void GetArray(std::vector<T>& values, size_t count, std::string_view what) {
        // Dividing the bytes left avoids the overflow that count * sizeof(T) could have, and
        // checking before the resize keeps a corrupt count from asking for a huge allocation. With
        // 24 bytes left and 12-byte elements, a count of 3 fails since 3 > 2.
        if (count > (bytes_.size() - at_) / sizeof(T)) Fail(fmt::format("truncated in {}", what));
        values.resize(count);
        if (count == 0) return;
        std::memcpy(static_cast<void*>(values.data()), bytes_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
    }
    std::string GetString(std::string_view what) {
        auto size = Get<uint16_t>(what);
        Need(size, what);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return text;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const uint8_t> bytes_;
    std::string_view file_;
    size_t at_ = 0;
};

} // namespace

// The first match wins when names repeat. The pointer leads into attachments, so it is good only
// until that vector changes or goes away.
const MeshAttachment* MeshFileData::FindAttachment(std::string_view name) const {
    for (const auto& a : attachments)
        if (a.name == name) return &a;
    return nullptr;
}

std::vector<uint8_t> MeshFile::Encode(const MeshFileData& data) {
    const MeshData& mesh = data.mesh;
    size_t n = mesh.VertexCount();
    // Both colour forms are stored packed, so float colours come back from Decode in colors32 and
    // the decoded mesh does not compare equal to the one encoded.
    std::vector<Color32> colors;
    if (!mesh.colors32.empty() || !mesh.colors.empty())
        for (size_t i = 0; i < n; ++i)
            colors.push_back(mesh.ColorAt(i));
    // An array is flagged only when it has one entry for each vertex, because Decode reads exactly
    // that many. With 4 vertices and 3 normals the normals are left out.
    uint32_t layout = (mesh.normals.size() == n && n > 0 ? kNormals : 0) | (colors.empty() ? 0 : kColors) |
                      (mesh.uv0.size() == n && n > 0 ? kUv0 : 0);
    Writer w;
    for (char c : kMagic)
        w.Put(c);
    w.Put(kVersion);
    w.Put(layout);
    w.Put(static_cast<uint32_t>(n));
    w.Put(static_cast<uint32_t>(mesh.indices.size()));
    w.Put(static_cast<uint32_t>(mesh.subMeshes.size()));
    w.Put(static_cast<uint32_t>(data.attachments.size()));
    w.Put(data.bounds.min);
    w.Put(data.bounds.max);
    w.PutArray(mesh.positions);
    if (layout & kNormals) w.PutArray(mesh.normals);
    if (layout & kColors) w.PutArray(colors);
    if (layout & kUv0) w.PutArray(mesh.uv0);
    w.PutArray(mesh.indices);
    for (size_t i = 0; i < mesh.subMeshes.size(); ++i) {
        w.Put(mesh.subMeshes[i].indexStart);
        w.Put(mesh.subMeshes[i].indexCount);
        // A sub-mesh without a name gets an empty string, so each record keeps the same shape and
        // Decode returns as many names as sub-meshes.
        w.PutString(i < data.materials.size() ? data.materials[i] : std::string());
    }
    for (const auto& a : data.attachments) {
        w.PutString(a.name);
        w.Put(a.position);
        w.Put(core::Vec4(a.rotation.x, a.rotation.y, a.rotation.z, a.rotation.w));
    }
    // The move is needed because out is a member of a local, which a plain return would copy.
    return std::move(w.out);
}

MeshFileData MeshFile::Decode(std::span<const uint8_t> bytes, std::string_view fileName) {
    Reader r(bytes, fileName);
    for (char c : kMagic)
        if (r.Get<char>("the header") != c) r.Fail("not a mesh file");
    auto version = r.Get<uint32_t>("the header");
    if (version != kVersion) r.Fail(fmt::format("version {} where {} was expected", version, kVersion));
    auto layout = r.Get<uint32_t>("the header");
    // An unknown bit would stand for an array of unknown size, and everything after it would be
    // read from the wrong place.
    if (layout & ~uint32_t(kNormals | kColors | kUv0))
        r.Fail(fmt::format("unknown vertex layout {:#x}", layout));
    auto vertices = r.Get<uint32_t>("the header");
    auto indices = r.Get<uint32_t>("the header");
    auto subMeshes = r.Get<uint32_t>("the header");
    auto attachments = r.Get<uint32_t>("the header");
    MeshFileData data;
    data.bounds.min = r.Get<core::Vec3>("the bounds");
    data.bounds.max = r.Get<core::Vec3>("the bounds");
    MeshData& mesh = data.mesh;
    r.GetArray(mesh.positions, vertices, "the positions");
    if (layout & kNormals) r.GetArray(mesh.normals, vertices, "the normals");
    if (layout & kColors) r.GetArray(mesh.colors32, vertices, "the colours");
    if (layout & kUv0) r.GetArray(mesh.uv0, vertices, "the texture coordinates");
    r.GetArray(mesh.indices, indices, "the indices");
    // After this check each index can be used on the positions without a further test; with 4
    // vertices the highest index accepted is 3.
    for (uint32_t i : mesh.indices)
        if (i >= vertices) r.Fail(fmt::format("index {} past the {} vertices", i, vertices));
    for (uint32_t s = 0; s < subMeshes; ++s) {
        SubMesh sub;
        sub.indexStart = r.Get<uint32_t>("the sub-meshes");
        sub.indexCount = r.Get<uint32_t>("the sub-meshes");
        // Added in 64 bits, since in 32 bits a start of 4294967295 and a count of 2 would wrap to
        // 1 and pass.
        if (uint64_t(sub.indexStart) + sub.indexCount > indices)
            r.Fail(fmt::format("sub-mesh {} runs past the {} indices", s, indices));
        mesh.subMeshes.push_back(sub);
        data.materials.push_back(r.GetString("the sub-meshes"));
    }
    for (uint32_t a = 0; a < attachments; ++a) {
        MeshAttachment point;
        point.name = r.GetString("the attachment points");
        point.position = r.Get<core::Vec3>("the attachment points");
        auto q = r.Get<core::Vec4>("the attachment points");
        // The file holds x, y, z, w while the constructor takes w first.
        point.rotation = core::Quat(q.w, q.x, q.y, q.z);
        data.attachments.push_back(std::move(point));
    }
    // Leftover bytes mean that the counts and the contents disagree, so the file is refused even
    // though everything was readable.
    if (!r.AtEnd()) r.Fail("unexpected bytes after the attachment points");
    return data;
}

void MeshFile::Write(const std::string& path, const MeshFileData& data) {
    auto bytes = Encode(data);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!file) throw MeshFileError(fmt::format("{}: cannot write", path));
}

MeshFileData MeshFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw MeshFileError(fmt::format("{}: cannot open", path));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes, path);
}

// Catches MeshFileError only; anything else, such as running out of memory, still reaches the
// caller.
std::optional<MeshFileData> MeshFile::TryRead(const std::string& path) {
    try {
        return Read(path);
    } catch (const MeshFileError& e) {
        core::Log::Error(std::string_view(e.what()));
        return std::nullopt;
    }
}

} // namespace engine
