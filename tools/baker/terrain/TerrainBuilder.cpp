/*
 * Turns a terrain layout into placed props, chunk meshes and a JSON index. PlaceProps decides
 * positions for the whole terrain once; BuildChunk then takes that list, builds the ground from
 * the height field and merges in the props whose origin lies in its chunk. Triangles are first
 * sorted into index lists by piece or block and only joined into sub-meshes at the end. Chunk
 * vertices are stored relative to the chunk's start in z, and the index gives the offset that puts
 * them back. Random choices are hashed from the layout's seed, so they repeat from run to run.
 */
#include "baker/terrain/TerrainBuilder.h"

#include "baker/terrain/PoissonDisc.h"
#include "core/math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace bake::terrain {
namespace {

// Ground within this share of a prop's footprint beyond its edge is shaded by it.
constexpr float kContactReach = 1.6f;
// The ground under a prop's centre keeps 1 - 0.6 = 0.4 of its light.
constexpr float kContactDarkening = 0.6f;
// A chunk is cut into pieces about this size, each its own sub-mesh, so that the
// renderer draws only the pieces the camera sees.
constexpr float kPieceWidth = 40.0f;
constexpr float kPieceLength = 30.0f;
// A face whose corner normals all lie within about a degree of it is lit the same
// at its corners as across it.
constexpr float kFlatCosine = 0.9998f;

// Not symmetric in its arguments, so the seed goes first and the item's number second throughout.
uint64_t Hash(uint64_t a, uint64_t b) {
    uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

std::string Hex(core::Vec3 c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, written as 80.
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

// Whether a triangle's corners turn their normals away from its face.
bool Curved(const engine::MeshData& mesh, const uint32_t* corners) {
    // A mesh without a normal for each vertex counts as flat.
    if (mesh.normals.size() != mesh.VertexCount()) return false;
    const core::Vec3 a = mesh.positions[corners[0]];
    const core::Vec3 face = glm::cross(mesh.positions[corners[1]] - a, mesh.positions[corners[2]] - a);
    const float length = glm::length(face);
    // A triangle without area has no direction to compare with, and dividing by its length would
    // give NaN.
    if (length <= 0.0f) return false;
    for (int k = 0; k < 3; ++k)
        if (glm::dot(mesh.normals[corners[k]], face / length) < kFlatCosine) return true;
    return false;
}

// Half the longer horizontal side, before the prop's scale: a model 4 by 2 gives 2.
float Footprint(const engine::MeshFileData& mesh) {
    core::Vec3 size = mesh.bounds.Size();
    return std::max(size.x, size.z) * 0.5f;
}

} // namespace

// Takes the kinds in layout order and filters each kind's scattered points by chance, height,
// slope and distance to what already stands. The order is a priority: a later kind gives way to an
// earlier one.
std::vector<PlacedProp> PlaceProps(const TerrainSpec& layout, const HeightField& field,
                                   const Landscape& landscape) {
    std::vector<PlacedProp> placed;
    std::vector<float> radii;
    float half = layout.width * 0.5f;
    for (size_t type = 0; type < layout.props.size(); ++type) {
        const PropSpec& prop = layout.props[type];
        // The streams depend only on the seed and the kind's index, so a kind added at the end
        // leaves the earlier ones where they were.
        Random random(Hash(layout.seed, type + 101));
        auto points =
            PoissonDisc({-half, 0.0f}, {half, layout.length}, prop.spacing, Hash(layout.seed, type + 7));
        for (core::Vec2 p : points) {
            // All three draws are made before any test, so changing a density or a height limit
            // does not alter the yaw and scale of the points that follow.
            float keep = random.Unit();
            float yaw = random.Range(0.0f, 360.0f), scale = random.Range(prop.minScale, prop.maxScale);
            // Stretches the cluster noise into patches: below about 0.27 nothing grows, 0.5 gives
            // half the density, and above about 0.73 it is full.
            float chance =
                prop.clusters
                    ? prop.density * std::clamp(field.Cluster(p.x, p.y, type) * 2.2f - 0.6f, 0.0f, 1.0f)
                    : prop.density;
            if (keep >= chance) continue;
            float h = field.At(p.x, p.y);
            // The last test keeps props 0.3 above the water; with no water the level is so low
            // that it always passes.
            if (h < prop.minHeight || h > prop.maxHeight || h < landscape.waterLevel + 0.3f) continue;
            // Comes after the height tests because a slope costs four more height evaluations.
            if (field.Slope(p.x, p.y) > prop.maxSlope) continue;
            // Earlier kinds keep their ground: a tree does not grow through a house.
            float radius = prop.spacing * 0.45f;
            // Two props of one kind need only 0.9 of their spacing, which the sampling already
            // grants, so this test only turns away points near other kinds. Spacings of 10 and 4
            // require 4.5 + 1.8 = 6.3 between centres.
            bool clear = true;
            for (size_t i = 0; i < placed.size() && clear; ++i)
                clear = glm::length(core::Vec2(placed[i].position.x, placed[i].position.z) - p) >=
                        radius + radii[i];
            if (!clear) continue;
            // The sink grows with the scale, so large and small props are buried by the same
            // share.
            placed.push_back({type, {p.x, h - prop.sink * scale, p.y}, yaw, scale});
            // Must stay parallel to placed, since the distance test reads both by one index.
            radii.push_back(radius);
        }
    }
    return placed;
}

// Works in order: sample heights, collect nearby props for shading, emit ground triangles, append
// props, then write the index lists out as sub-meshes. The type of each placed prop indexes
// propMeshes, so those must follow the order of layout.props.
engine::MeshFileData BuildChunk(const TerrainSpec& layout, const Landscape& landscape,
                                const HeightField& field, int chunk, const std::vector<PlacedProp>& props,
                                const std::vector<const engine::MeshFileData*>& propMeshes) {
    float z0 = layout.chunkLength * static_cast<float>(chunk);
    // The cell size is adjusted so that whole cells fill the chunk: a width of 100 with cells of 3
    // becomes 33 cells of about 3.03.
    int nx = std::max(1, static_cast<int>(std::lround(layout.width / layout.cell)));
    int nz = std::max(1, static_cast<int>(std::lround(layout.chunkLength / layout.cell)));
    float dx = layout.width / static_cast<float>(nx), dz = layout.chunkLength / static_cast<float>(nz);
    float half = layout.width * 0.5f;
    // Heights on the grid, exactly as the neighbouring chunks see their shared rows.
    std::vector<float> heights(static_cast<size_t>(nx + 1) * static_cast<size_t>(nz + 1));
    // Rows run along x and hold nx + 1 corners, one more than there are cells.
    auto H = [&](int i, int k) -> float& {
        return heights[static_cast<size_t>(k) * static_cast<size_t>(nx + 1) + static_cast<size_t>(i)];
    };
    for (int k = 0; k <= nz; ++k)
        for (int i = 0; i <= nx; ++i)
            H(i, k) = field.At(-half + dx * static_cast<float>(i), z0 + dz * static_cast<float>(k));

    // Props near this chunk, for the contact shading of the ground.
    struct Contact {
        core::Vec2 at;
        float radius;
    };
    std::vector<Contact> contacts;
    for (const auto& prop : props) {
        float r = Footprint(*propMeshes[prop.type]) * prop.scale;
        // Tests the shade's reach, not the origin, so a prop just across the border darkens this
        // chunk's ground too and the shading does not stop at the seam.
        if (prop.position.z + r * kContactReach < z0 ||
            prop.position.z - r * kContactReach > z0 + layout.chunkLength)
            continue;
        contacts.push_back({{prop.position.x, prop.position.z}, r});
    }

    const int across = std::max(1, static_cast<int>(std::lround(layout.width / kPieceWidth)));
    const int along = std::max(1, static_cast<int>(std::lround(layout.chunkLength / kPieceLength)));
    auto pieceAt = [&](float x, float localZ) {
        // With a width of 200 there are 5 pieces across, and x = 30 falls in 130 / 200 * 5 = 3.25,
        // piece 3. The clamp puts the far edge in the last piece.
        const int i = std::clamp(static_cast<int>((x + half) / layout.width * static_cast<float>(across)), 0,
                                 across - 1);
        const int k = std::clamp(static_cast<int>(localZ / layout.chunkLength * static_cast<float>(along)), 0,
                                 along - 1);
        return static_cast<size_t>(k * across + i);
    };
    const size_t pieces = static_cast<size_t>(across * along);
    std::vector<std::vector<uint32_t>> ground(pieces), standing(pieces);
    // Smooth faces are few, so they gather in blocks of two by two pieces.
    const int blocksAcross = (across + 1) / 2;
    // Rounded up, so an odd last row or column still gets a block.
    const size_t blocks = static_cast<size_t>(blocksAcross * ((along + 1) / 2));
    auto blockOf = [&](size_t piece) {
        const int i = static_cast<int>(piece) % across, k = static_cast<int>(piece) / across;
        // With 5 pieces across there are 3 blocks, and piece 7 (column 2, row 1) lands in block 1.
        return static_cast<size_t>((k / 2) * blocksAcross + i / 2);
    };
    std::vector<std::vector<uint32_t>> curved(blocks);

    engine::MeshFileData out;
    engine::MeshData& mesh = out.mesh;
    // Each triangle gets three vertices of its own, because its normal and colour hold for the
    // whole facet and cannot be shared with a neighbour.
    auto emitTriangle = [&](std::vector<uint32_t>& target, core::Vec3 a, core::Vec3 b, core::Vec3 c,
                            float rawHeight, uint64_t id) {
        core::Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        core::Vec3 centre = (a + b + c) / 3.0f;
        core::Vec3 color;
        // Props shade the ground they stand on; like the models' occlusion, this rides in alpha.
        float open = 1.0f;
        // Uses the height before it was lifted to the water's surface; the corners passed in no
        // longer tell how deep the bed lies.
        if (rawHeight < landscape.waterLevel) {
            color = landscape.WaterColor(landscape.waterLevel - rawHeight);
        } else {
            color = landscape.LandColor(centre.y, 1.0f - n.y);
            for (const auto& contact : contacts) {
                float reach = contact.radius * kContactReach;
                float d = glm::length(core::Vec2(centre.x, centre.z) - contact.at);
                // Takes the darkest contact instead of adding them up, so crowded props do not
                // blacken the ground. A radius of 2 reaches 3.2; at distance 1.6 the ground keeps
                // 1 - 0.6 * 0.5 = 0.7.
                if (d < reach) open = std::min(open, 1.0f - kContactDarkening * (1.0f - d / reach));
            }
        }
        // The top 24 bits of the hash become a value in [-1, 1), scaled by the landscape's jitter.
        float jitter =
            (static_cast<float>(Hash(layout.seed, id) >> 40) / static_cast<float>(1 << 24) - 0.5f) * 2.0f *
            landscape.jitter;
        color *= 1.0f + jitter;
        engine::Color32 packed = engine::ToColor32(engine::Color(color, open));
        for (core::Vec3 p : {a, b, c}) {
            target.push_back(static_cast<uint32_t>(mesh.positions.size()));
            // Corners arrive with terrain-wide z and are made local here, after the contact
            // distances were measured.
            mesh.positions.push_back({p.x, p.y, p.z - z0});
            mesh.normals.push_back(n);
            mesh.colors32.push_back(packed);
        }
    };
    for (int k = 0; k < nz; ++k) {
        for (int i = 0; i < nx; ++i) {
            float x0 = -half + dx * static_cast<float>(i), x1 = x0 + dx;
            float za = z0 + dz * static_cast<float>(k), zb = za + dz;
            float h00 = H(i, k), h10 = H(i + 1, k), h01 = H(i, k + 1), h11 = H(i + 1, k + 1);
            auto point = [&](float x, float z, float h) {
                // Ground under water is raised to the surface, which makes the sea a flat part of
                // the same mesh.
                return core::Vec3(x, std::max(h, landscape.waterLevel), z);
            };
            core::Vec3 p00 = point(x0, za, h00), p10 = point(x1, za, h10), p01 = point(x0, zb, h01),
                       p11 = point(x1, zb, h11);
            // Rows are counted across chunks and shifted clear of the column, and the doubling
            // below tells a cell's two triangles apart, so facets get separate jitter values.
            uint64_t id = (static_cast<uint64_t>(chunk * nz + k) << 20) ^ static_cast<uint64_t>(i);
            // The cell's centre chooses the piece, so both of its triangles stay together.
            auto& target = ground[pieceAt((x0 + x1) * 0.5f, (za + zb) * 0.5f - z0)];
            // The diagonal alternates, so the facets do not all lean one way.
            if ((i + k) % 2 == 0) {
                // The corners run so that the cross product points up; swapping two would turn the
                // facet's normal downwards.
                emitTriangle(target, p00, p01, p11, (h00 + h01 + h11) / 3.0f, id * 2);
                emitTriangle(target, p00, p11, p10, (h00 + h11 + h10) / 3.0f, id * 2 + 1);
            } else {
                emitTriangle(target, p00, p01, p10, (h00 + h01 + h10) / 3.0f, id * 2);
                emitTriangle(target, p01, p11, p10, (h01 + h11 + h10) / 3.0f, id * 2 + 1);
            }
        }
    }

    // Props join the sub-mesh of their piece. Their glowing parts (lamps) go without
    // normals, which the ground's shader takes as lit by nothing but themselves: one
    // draw a piece. Their smooth-shaded faces, whose light changes across them, keep
    // the craft's per-pixel light in sub-meshes of their own.
    for (const auto& prop : props) {
        // The interval is half open, so a prop exactly on a border goes to the later chunk and is
        // not drawn twice.
        if (prop.position.z < z0 || prop.position.z >= z0 + layout.chunkLength) continue;
        const engine::MeshFileData& model = *propMeshes[prop.type];
        // Read from the right: scale, turn, then move to the chunk's local position.
        core::Mat4 m = glm::translate(core::Mat4(1.0f), prop.position - core::Vec3(0.0f, 0.0f, z0)) *
                       glm::mat4_cast(core::Euler(0.0f, prop.yawDegrees, 0.0f)) *
                       glm::scale(core::Mat4(1.0f), core::Vec3(prop.scale));
        // Taken before the model's vertices are appended. They follow in their own order below, so
        // base plus a model index finds the right one.
        auto base = static_cast<uint32_t>(mesh.positions.size());
        // Rotation alone is enough for normals, because the scale is the same on all axes.
        core::Mat3 turn(glm::mat4_cast(core::Euler(0.0f, prop.yawDegrees, 0.0f)));
        std::vector<bool> glows(model.mesh.VertexCount(), false);
        const size_t piece = pieceAt(prop.position.x, prop.position.z - z0);
        auto& target = standing[piece];
        for (int s = 0; s < model.mesh.SubMeshCount(); ++s) {
            const engine::SubMesh sub = model.mesh.GetSubMesh(s);
            // The material list may be shorter than the list of sub-meshes; one without an entry
            // does not glow.
            const bool glow = static_cast<size_t>(s) < model.materials.size() &&
                              model.materials[static_cast<size_t>(s)] == "glow";
            for (uint32_t i = sub.indexStart; i + 2 < sub.indexStart + sub.indexCount; i += 3) {
                const uint32_t* corners = &model.mesh.indices[i];
                // Glow is tested first, so even a rounded lamp stays with its piece.
                auto& into = !glow && Curved(model.mesh, corners) ? curved[blockOf(piece)] : target;
                for (int k = 0; k < 3; ++k) {
                    into.push_back(base + corners[k]);
                    if (glow) glows[corners[k]] = true;
                }
            }
        }
        for (size_t v = 0; v < model.mesh.VertexCount(); ++v) {
            mesh.positions.push_back(core::Vec3(m * core::Vec4(model.mesh.positions[v], 1.0f)));
            // A model without normals gets ones that point up, which keeps the vertex arrays
            // equally long.
            const core::Vec3 normal =
                v < model.mesh.normals.size() ? turn * model.mesh.normals[v] : core::Vec3(0, 1, 0);
            mesh.normals.push_back(glows[v] ? core::Vec3(0.0f) : normal);
            mesh.colors32.push_back(model.mesh.ColorAt(v));
        }
    }
    // Props stand on the ground: drawn first, they hide the ground beneath them
    // before it is shaded.
    for (size_t piece = 0; piece < pieces; ++piece) {
        const auto start = static_cast<uint32_t>(mesh.indices.size());
        mesh.indices.insert(mesh.indices.end(), standing[piece].begin(), standing[piece].end());
        mesh.indices.insert(mesh.indices.end(), ground[piece].begin(), ground[piece].end());
        const auto count = static_cast<uint32_t>(mesh.indices.size()) - start;
        // An empty piece adds neither a sub-mesh nor a material, so the two lists stay parallel.
        if (count == 0) continue;
        mesh.subMeshes.push_back({start, count});
        out.materials.emplace_back("ground");
    }
    for (const auto& block : curved) {
        if (block.empty()) continue;
        // The start is read before the block's indices are appended.
        mesh.subMeshes.push_back(
            {static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(block.size())});
        mesh.indices.insert(mesh.indices.end(), block.begin(), block.end());
        out.materials.emplace_back("lit");
    }
    // Covers the local positions, so the bounds are relative to the chunk as well.
    for (auto p : mesh.positions)
        out.bounds.Encapsulate(p);
    return out;
}

// Writes the JSON by hand; doubled braces are fmt's escape for a single one. Each chunk entry
// carries the z at which its local mesh begins.
std::string TerrainIndex(const TerrainSpec& layout, const Landscape& landscape) {
    std::string chunks;
    for (int i = 0; i < layout.ChunkCount(); ++i) {
        // The comma goes before every entry but the first, so none trails at the end.
        chunks += fmt::format("{}\n        {{ \"mesh\": \"chunk_{}.mesh\", \"z\": {} }}", i ? "," : "", i,
                              layout.chunkLength * static_cast<float>(i));
    }
    // A landscape without water holds -1e9 as its level, and anything below -1e8 is written as 0.
    return fmt::format(
        "{{\n    \"landscape\": \"{}\",\n    \"width\": {},\n    \"length\": {},\n    \"chunkLength\": {},\n"
        "    \"loop\": {},\n    \"waterLevel\": {},\n    \"fog\": \"{}\",\n    \"chunks\": [{}\n    ]\n}}\n",
        layout.landscape, layout.width, layout.length, layout.chunkLength, layout.loop ? "true" : "false",
        landscape.waterLevel < -1e8f ? 0.0f : landscape.waterLevel, Hex(landscape.fogColor), chunks);
}

} // namespace bake::terrain
