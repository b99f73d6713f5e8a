// Stands in for a layer that has no sources yet, so the library still links.
namespace {
[[maybe_unused]] constexpr int kEmptyLayer = 0;
}
