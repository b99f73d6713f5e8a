#pragma once
// Checks on built shapes shared by the model and terrain tests: is the surface
// closed, does every edge meet its twin the other way round, and does it face out.
#include "baker/models/Shape.h"
#include "baker/models/Surface.h"

#include <map>
#include <string>

namespace tests {

struct Topology {
    int openEdges = 0;     // directed edges with no reverse twin
    int repeatedEdges = 0; // directed edges used twice: a fold or a flipped face
    float volume = 0.0f;   // positive when the faces point outwards
};

inline Topology Inspect(const bake::models::Shape& shape) {
    // Weld by position so that seams between separately added vertices count as joined.
    std::map<std::tuple<long, long, long>, int> ids;
    auto id = [&](core::Vec3 p) {
        auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        return ids.try_emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    Topology t;
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        core::Vec3 p[3] = {shape.positions[shape.indices[i]], shape.positions[shape.indices[i + 1]],
                           shape.positions[shape.indices[i + 2]]};
        t.volume += glm::dot(p[0], glm::cross(p[1], p[2])) / 6.0f;
        int v[3] = {id(p[0]), id(p[1]), id(p[2])};
        for (int k = 0; k < 3; ++k)
            if (v[k] != v[(k + 1) % 3]) ++edges[{v[k], v[(k + 1) % 3]}];
    }
    for (auto& [edge, count] : edges) {
        if (count > 1) ++t.repeatedEdges;
        if (!edges.count({edge.second, edge.first})) ++t.openEdges;
    }
    return t;
}

// Triangles whose winding disagrees with their own vertex normals.
inline int BackwardTriangles(const bake::models::Surface& s) {
    int wrong = 0;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        uint32_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
        core::Vec3 face = glm::cross(s.positions[b] - s.positions[a], s.positions[c] - s.positions[a]);
        if (glm::dot(face, s.normals[a] + s.normals[b] + s.normals[c]) <= 0.0f) ++wrong;
    }
    return wrong;
}

} // namespace tests
