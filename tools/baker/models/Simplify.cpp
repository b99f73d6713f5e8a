/*
 * Removes vertices from a surface by sliding each onto a neighbour where the shape stays the same
 * and the look stays within limits. The constructor welds vertices into points and links points to
 * triangles; Run then sweeps the points until a pass changes nothing, and Write rebuilds the
 * surface. What removed vertices looked like is kept as samples on the remaining triangles, and
 * later collapses must honour those too, so small errors cannot add up unseen. The surface is only
 * read until Write, which keeps vertex indices valid throughout.
 */
#include "baker/models/Simplify.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <unordered_map>

namespace bake::models {
namespace {

// A cosine between unit normals: planes up to about 0.26 degrees apart count as one.
constexpr float kSamePlane = 1.0f - 1e-5f;
// A sine between unit directions, about 0.006 degrees.
constexpr float kCollinear = 1e-4f;
// Slack on barycentric weights, so that rounding does not push a point on an edge outside.
constexpr float kInside = 1e-4f;
constexpr int kMaxPasses = 24;

// What a removed vertex showed at its place, to hold later triangles to.
struct Sample {
    core::Vec3 position, normal, color;
    float ambient;
    // The unit normal of the triangle the vertex belonged to, so that a sample is only looked for
    // on the same side of a crease.
    core::Vec3 plane;
    uint16_t material;
};

// Corners are vertex indices into the surface, not point ids, and samples are indices into
// samples_. The plane is set once, at the start, and is not recomputed when a corner moves, so
// collapses are measured against the first shape and cannot drift.
struct Triangle {
    uint32_t v[3];
    core::Vec3 plane;
    uint16_t material;
    bool alive = true;
    std::vector<uint32_t> samples;
};

// Two kinds of index run through this class. A vertex carries normal, colour and ambient; a point
// is a position, shared by the vertices that meet there. Neighbourhood is worked out in points, so
// a seam does not look like a hole, while triangles keep vertices, so each side of the seam keeps
// its look.
class Simplifier {
public:
    Simplifier(Surface& s, const SimplifyLimits& limits)
        : s_(s)
        , limits_(limits)
        , cosNormal_(std::cos(limits.normalDegrees * std::numbers::pi_v<float> / 180.0f)) {
        // Weld by exact position: refinement puts the two sides of an edge on the same floats.
        std::unordered_map<uint64_t, std::vector<uint32_t>> buckets;
        pointOf_.resize(s.VertexCount());
        core::Vec3 lo(1e30f), hi(-1e30f);
        for (uint32_t v = 0; v < s.VertexCount(); ++v) {
            const core::Vec3 p = s.positions[v];
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            const uint64_t key = std::bit_cast<uint32_t>(p.x) * 0x9E3779B97F4A7C15ull ^
                                 std::bit_cast<uint32_t>(p.y) * 0xC2B2AE3D27D4EB4Full ^
                                 std::bit_cast<uint32_t>(p.z) * 0x165667B19E3779F9ull;
            auto& bucket = buckets[key];
            // Different positions can share a key, so the bucket is searched for an equal position
            // before a new point is made.
            uint32_t id = UINT32_MAX;
            for (uint32_t other : bucket)
                if (points_[other] == p) id = other;
            if (id == UINT32_MAX) {
                id = static_cast<uint32_t>(points_.size());
                points_.push_back(p);
                bucket.push_back(id);
            }
            pointOf_[v] = id;
        }
        const core::Vec3 size = hi - lo;
        // The tolerances scale with the model, and the floor keeps them above zero for a tiny one.
        // An extent of 2 gives a plane tolerance of 2e-5 and a minimum area of 4e-10.
        const float extent = std::max({size.x, size.y, size.z, 1e-3f});
        planeTolerance_ = extent * 1e-5f;
        minArea_ = extent * extent * 1e-10f;
        around_.resize(points_.size());
        pointAlive_.assign(points_.size(), true);
        for (size_t t = 0; t < s.TriangleCount(); ++t) {
            Triangle tri{
                {s.indices[3 * t], s.indices[3 * t + 1], s.indices[3 * t + 2]}, {}, s.triangleMaterials[t]};
            const core::Vec3 n = Cross(tri.v[0], tri.v[1], tri.v[2]);
            const float length = glm::length(n);
            // The cross product's length is twice the area. A triangle this thin has no dependable
            // normal to divide out, so it is left out here and does not return in Write.
            if (length <= minArea_) continue;
            tri.plane = n / length;
            const auto id = static_cast<uint32_t>(triangles_.size());
            for (uint32_t v : tri.v)
                around_[pointOf_[v]].push_back(id);
            triangles_.push_back(std::move(tri));
        }
    }

    void Run() {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            bool changed = false;
            for (uint32_t p = 0; p < points_.size(); ++p) {
                if (!pointAlive_[p]) continue;
                // Nearest neighbours are tried first, and the first that works ends the search,
                // since p is then gone. One collapse can make another possible, hence the repeated
                // passes.
                std::vector<uint32_t> near = Neighbours(p);
                std::sort(near.begin(), near.end(), [&](uint32_t a, uint32_t b) {
                    return glm::length(points_[a] - points_[p]) < glm::length(points_[b] - points_[p]);
                });
                for (uint32_t q : near)
                    if (TryCollapse(p, q)) {
                        changed = true;
                        break;
                    }
            }
            if (!changed) break;
        }
        // Runs even when nothing collapsed, so the thin triangles left out at the start and unused
        // vertices still go.
        Write();
    }

private:
    core::Vec3 Cross(uint32_t a, uint32_t b, uint32_t c) const {
        return glm::cross(s_.positions[b] - s_.positions[a], s_.positions[c] - s_.positions[a]);
    }

    // Compares points, so it finds the corner whichever vertex of a seam the triangle uses; -1
    // means the triangle does not touch the point.
    int CornerAt(const Triangle& t, uint32_t point) const {
        for (int k = 0; k < 3; ++k)
            if (pointOf_[t.v[k]] == point) return k;
        return -1;
    }

    // The live triangles round a point, each once.
    std::vector<uint32_t> Fan(uint32_t p) {
        // A collapse leaves its dead triangles in the lists of their other corners; they are
        // cleared out here, when the list is next needed. The result is a copy, so it stays whole
        // while around_ changes.
        auto& list = around_[p];
        std::erase_if(list,
                      [&](uint32_t t) { return !triangles_[t].alive || CornerAt(triangles_[t], p) < 0; });
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }

    std::vector<uint32_t> Neighbours(uint32_t p) {
        std::vector<uint32_t> out;
        for (uint32_t t : Fan(p))
            for (uint32_t v : triangles_[t].v)
                if (pointOf_[v] != p) out.push_back(pointOf_[v]);
        // Sorted and free of repeats, as the set intersection in TryCollapse requires.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    // Whether the edge p-r, seen from the triangles of p's fan that hold it, is where
    // the surface bends, ends or changes what it carries.
    bool IsFeature(uint32_t p, uint32_t r, const std::vector<uint32_t>& fan) const {
        const Triangle* sides[2] = {nullptr, nullptr};
        int count = 0;
        for (uint32_t t : fan) {
            const Triangle& tri = triangles_[t];
            if (CornerAt(tri, r) < 0) continue;
            if (count < 2) sides[count] = &tri;
            ++count;
        }
        // One triangle means an open border; more than two means several sheets meeting at the
        // edge.
        if (count != 2) return true;
        const Triangle& a = *sides[0];
        const Triangle& b = *sides[1];
        // Different vertices at either end of the edge mean a seam, where normals or colours may
        // jump although the surface is flat.
        return glm::dot(a.plane, b.plane) < kSamePlane || a.material != b.material ||
               a.v[CornerAt(a, p)] != b.v[CornerAt(b, p)] || a.v[CornerAt(a, r)] != b.v[CornerAt(b, r)];
    }

    struct Look {
        core::Vec3 normal, color;
        float ambient;
    };

    // The look of a triangle at a point of its plane, if the point lies in it.
    std::optional<Look> LookAt(const uint32_t (&v)[3], core::Vec3 at) const {
        const core::Vec3 a = s_.positions[v[0]];
        const core::Vec3 e0 = s_.positions[v[1]] - a, e1 = s_.positions[v[2]] - a, e2 = at - a;
        // Solves for the barycentric weights with dot products, which works in 3D without choosing
        // a projection axis. A point off the plane is judged by its projection onto it.
        const float d00 = glm::dot(e0, e0), d01 = glm::dot(e0, e1), d11 = glm::dot(e1, e1);
        const float d20 = glm::dot(e2, e0), d21 = glm::dot(e2, e1);
        const float denominator = d00 * d11 - d01 * d01;
        if (denominator <= 0.0f) return std::nullopt;
        float w1 = (d11 * d20 - d01 * d21) / denominator;
        float w2 = (d00 * d21 - d01 * d20) / denominator;
        float w0 = 1.0f - w1 - w2;
        if (w0 < -kInside || w1 < -kInside || w2 < -kInside) return std::nullopt;
        // Weights let in by the slack may be slightly negative; they are cut to zero and the rest
        // scaled to sum to 1, so the blend never reaches beyond the corners.
        w0 = std::max(w0, 0.0f);
        w1 = std::max(w1, 0.0f);
        w2 = std::max(w2, 0.0f);
        const float sum = w0 + w1 + w2;
        const float w[3] = {w0 / sum, w1 / sum, w2 / sum};
        Look look{core::Vec3(0.0f), core::Vec3(0.0f), 0.0f};
        for (int k = 0; k < 3; ++k) {
            look.normal += s_.normals[v[k]] * w[k];
            look.color += s_.colors[v[k]] * w[k];
            look.ambient += s_.ambient[v[k]] * w[k];
        }
        const float length = glm::length(look.normal);
        if (length > 1e-6f) look.normal /= length;
        return look;
    }

    // How far past the limits a look is from a sample: at most 1 is within them.
    float Error(const Look& look, const Sample& sample) const {
        const core::Vec3 dc = glm::abs(look.color - sample.color);
        const float color = std::max({dc.x, dc.y, dc.z}) / limits_.color;
        const float ambient = std::abs(look.ambient - sample.ambient) / limits_.occlusion;
        const float turn = glm::dot(look.normal, sample.normal) >= cosNormal_ ? 0.0f : 2.0f;
        return std::max({color, ambient, turn});
    }

    // Moves p onto q if the shape and look allow it. The tests come first and the triangles change
    // only after the last one has passed; until then only the sample lists grow, and a refusal
    // there takes the additions back.
    bool TryCollapse(uint32_t p, uint32_t q) {
        const std::vector<uint32_t> fan = Fan(p);
        if (fan.empty()) return false;
        const core::Vec3 to = points_[q], from = points_[p];
        // The triangles that stay must keep their planes with p moved onto q.
        for (uint32_t t : fan) {
            const Triangle& tri = triangles_[t];
            // Triangles holding both p and q shrink to nothing in the collapse, so their planes do
            // not matter.
            if (CornerAt(tri, q) >= 0) continue;
            if (std::abs(glm::dot(tri.plane, to - from)) > planeTolerance_) return false;
        }
        // Where the surface bends or ends at p, only a point in the middle of a straight
        // line may go, and only along that line.
        std::vector<uint32_t> near = Neighbours(p);
        std::vector<uint32_t> features;
        for (uint32_t r : near)
            if (IsFeature(p, r, fan)) features.push_back(r);
        // No features means p lies inside a flat area and may go to any neighbour that passes the
        // other tests. One, or three and more, means a corner or the end of a line, which must
        // stay.
        if (!features.empty()) {
            if (features.size() != 2) return false;
            const uint32_t other = features[0] == q ? features[1] : features[0];
            if (features[0] != q && features[1] != q) return false;
            const core::Vec3 u = glm::normalize(to - from), w = glm::normalize(points_[other] - from);
            // With p at (1, 0, 0), q at (2, 0, 0) and the other end at the origin, the directions
            // are opposite: cross 0, dot -1, so p may go. At a right-angled corner the cross
            // product has length 1 and p stays.
            if (glm::length(glm::cross(u, w)) > kCollinear || glm::dot(u, w) > 0.0f) return false;
        }
        // The points both p and q reach must be the corners of the triangles they
        // share, or the collapse would fold the surface onto itself.
        std::vector<uint32_t> shared, opposite;
        {
            const std::vector<uint32_t> nearQ = Neighbours(q);
            std::set_intersection(near.begin(), near.end(), nearQ.begin(), nearQ.end(),
                                  std::back_inserter(shared));
            for (uint32_t t : fan) {
                const Triangle& tri = triangles_[t];
                if (CornerAt(tri, q) < 0) continue;
                for (uint32_t v : tri.v)
                    if (pointOf_[v] != p && pointOf_[v] != q) opposite.push_back(pointOf_[v]);
            }
            std::sort(opposite.begin(), opposite.end());
            opposite.erase(std::unique(opposite.begin(), opposite.end()), opposite.end());
            // Inside a surface an edge normally has two such points, on a border one. Both lists
            // are sorted and unique, so they can be compared directly.
            if (shared != opposite) return false;
        }
        // Each vertex at p becomes the vertex at q on its side of any seam.
        std::unordered_map<uint32_t, uint32_t> successor;
        for (uint32_t t : fan) {
            const Triangle& tri = triangles_[t];
            const int kq = CornerAt(tri, q);
            if (kq < 0) continue;
            const uint32_t a = tri.v[CornerAt(tri, p)], b = tri.v[kq];
            auto [it, fresh] = successor.try_emplace(a, b);
            // One vertex at p facing two different vertices at q leaves no single choice for the
            // triangles that move, so the collapse is refused.
            if (!fresh && it->second != b) return false;
        }
        struct Moved {
            uint32_t triangle;
            uint32_t v[3];
        };
        std::vector<Moved> moved;
        for (uint32_t t : fan) {
            const Triangle& tri = triangles_[t];
            if (CornerAt(tri, q) >= 0) continue;
            const int kp = CornerAt(tri, p);
            auto next = successor.find(tri.v[kp]);
            // This vertex shares no triangle with q, so there is no partner that continues its
            // side of the seam.
            if (next == successor.end()) return false;
            Moved m{t, {tri.v[0], tri.v[1], tri.v[2]}};
            m.v[kp] = next->second;
            const core::Vec3 n = Cross(m.v[0], m.v[1], m.v[2]);
            const float length = glm::length(n);
            // Refuses triangles that become slivers, and those that flip or turn more than 60
            // degrees (cosine 0.5) from their plane.
            if (length <= minArea_ || glm::dot(n / length, tri.plane) < 0.5f) return false;
            moved.push_back(m);
        }
        // Everything the fan showed, old samples and the vertices at p, must still show.
        std::vector<uint32_t> pending;
        for (uint32_t t : fan)
            pending.insert(pending.end(), triangles_[t].samples.begin(), triangles_[t].samples.end());
        const size_t firstFresh = samples_.size();
        for (uint32_t t : fan) {
            const Triangle& tri = triangles_[t];
            const uint32_t a = tri.v[CornerAt(tri, p)];
            bool known = false;
            // One sample is enough for a vertex on one plane: four flat triangles sharing it add
            // one, while a vertex shared across a crease adds one for each side. Entry i of
            // samples_ matches entry i - firstFresh of samplesFrom_.
            for (size_t i = firstFresh; i < samples_.size() && !known; ++i)
                known =
                    samplesFrom_[i - firstFresh] == a && glm::dot(samples_[i].plane, tri.plane) >= kSamePlane;
            if (known) continue;
            samples_.push_back(
                {s_.positions[a], s_.normals[a], s_.colors[a], s_.ambient[a], tri.plane, tri.material});
            samplesFrom_.push_back(a);
            pending.push_back(static_cast<uint32_t>(samples_.size() - 1));
        }
        std::vector<std::pair<uint32_t, size_t>> placed;
        bool fits = true;
        for (uint32_t id : pending) {
            const Sample& sample = samples_[id];
            size_t best = moved.size();
            // Starting at 1 means only a triangle within the limits can be chosen; an error of
            // exactly 1 still passes.
            float bestError = 1.0f;
            for (size_t m = 0; m < moved.size(); ++m) {
                const Triangle& tri = triangles_[moved[m].triangle];
                if (tri.material != sample.material || glm::dot(tri.plane, sample.plane) < kSamePlane)
                    continue;
                const std::optional<Look> look = LookAt(moved[m].v, sample.position);
                if (!look) continue;
                const float error = Error(*look, sample);
                if (error <= bestError) {
                    bestError = error;
                    best = m;
                }
            }
            // One sample without a home is enough to refuse the collapse.
            if (best == moved.size()) {
                fits = false;
                break;
            }
            placed.emplace_back(id, best);
        }
        samplesFrom_.clear();
        if (!fits) {
            // Only the samples added in this attempt are dropped, so ids held by triangles stay
            // valid.
            samples_.resize(firstFresh);
            return false;
        }
        // The old lists can be emptied because their samples are in pending and have been given
        // new places; they are handed out again below.
        for (uint32_t t : fan) {
            triangles_[t].samples.clear();
            if (CornerAt(triangles_[t], q) >= 0) triangles_[t].alive = false;
        }
        for (const Moved& m : moved) {
            Triangle& tri = triangles_[m.triangle];
            std::copy(std::begin(m.v), std::end(m.v), tri.v);
            // The moved triangles now touch q and must be in its list, or later fans would miss
            // them. Their other two corners already list them.
            around_[q].push_back(m.triangle);
        }
        for (auto [id, m] : placed)
            triangles_[moved[m].triangle].samples.push_back(id);
        pointAlive_[p] = false;
        around_[p].clear();
        return true;
    }

    // The live triangles back into the surface, its unused vertices dropped.
    void Write() {
        // Maps an old vertex to its new index. Vertices are copied when a live triangle first uses
        // them, so the new order follows the triangles.
        std::vector<uint32_t> remap(s_.VertexCount(), UINT32_MAX);
        Surface out;
        for (const Triangle& tri : triangles_) {
            if (!tri.alive) continue;
            for (uint32_t v : tri.v) {
                if (remap[v] == UINT32_MAX) {
                    remap[v] = static_cast<uint32_t>(out.positions.size());
                    out.positions.push_back(s_.positions[v]);
                    out.normals.push_back(s_.normals[v]);
                    out.colors.push_back(s_.colors[v]);
                    out.occlusionStrength.push_back(s_.occlusionStrength[v]);
                    out.ambient.push_back(s_.ambient[v]);
                }
                out.indices.push_back(remap[v]);
            }
            out.triangleMaterials.push_back(tri.material);
        }
        s_ = std::move(out);
    }

    Surface& s_;
    SimplifyLimits limits_;
    float cosNormal_;
    float planeTolerance_ = 0.0f;
    float minArea_ = 0.0f;
    // The point id of each vertex of the surface.
    std::vector<uint32_t> pointOf_;
    std::vector<core::Vec3> points_;
    std::vector<bool> pointAlive_;
    // Triangle ids by point; may include dead ones until Fan tidies the list.
    std::vector<std::vector<uint32_t>> around_;
    std::vector<Triangle> triangles_;
    std::vector<Sample> samples_;
    // The source vertices of the samples being added by the current attempt; empty between
    // attempts.
    std::vector<uint32_t> samplesFrom_;
};

} // namespace

void Simplify(Surface& surface, const SimplifyLimits& limits) {
    // A surface without triangles is left exactly as it is, vertices included.
    if (surface.TriangleCount() == 0) return;
    Simplifier(surface, limits).Run();
}

} // namespace bake::models
