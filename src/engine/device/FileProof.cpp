/*
 * Seals a JSON object, as text, with a digest of itself, so that later damage can be noticed.
 * WithProof puts the proof member first and the mark member last, then FillProof writes the digest
 * over a placeholder. CheckProof works the digest out again and compares, and WithoutProof cuts
 * both members off. They work on the raw text, so a change of spacing or member order breaks the
 * proof too.
 */
#include "engine/device/FileProof.h"

#include <cstdint>
#include <fmt/format.h>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kProofKey = "\"_proof\"";
constexpr std::string_view kMarkKey = "\"_proven\"";
constexpr size_t kDigits = 16;
// WithProof writes exactly these bytes and WithoutProof looks for them, so after a change here
// texts sealed earlier would no longer be stripped.
constexpr std::string_view kHead = "{\"_proof\":\"";
constexpr std::string_view kTail = ",\"_proven\":1}";

bool Space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool Hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && Space(text[at]))
        ++at;
    return at;
}

// FNV-1a with a final mix; each step is one-to-one, so a change of any single byte
// always changes the digest.
uint64_t Digest(std::string_view text, size_t zeroFrom) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < text.size(); ++i) {
        // A digest cannot cover itself, so its sixteen places count as '0' whatever they hold;
        // filling and checking therefore reach the same value.
        const bool zeroed = i >= zeroFrom && i < zeroFrom + kDigits;
        h ^= static_cast<uint8_t>(zeroed ? '0' : text[i]);
        h *= 0x100000001b3ull;
    }
    h ^= text.size();
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return h;
}

// Where each occurrence of a key (a quoted name followed by a colon) stands, and the
// place after its colon.
std::vector<size_t> ValuesOf(std::string_view text, std::string_view key) {
    std::vector<size_t> found;
    // The search knows nothing of nesting: a key inside an inner object is counted as well.
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        const size_t colon = SkipSpace(text, at + key.size());
        if (colon < text.size() && text[colon] == ':') found.push_back(SkipSpace(text, colon + 1));
    }
    return found;
}

// The digits of a proof value at `at`, or npos when the value is not 16 of them.
size_t DigitsAt(std::string_view text, size_t at) {
    // The value takes 16 + 2 = 18 bytes with its quotes; testing the length first keeps the
    // indexing inside the text.
    if (at + kDigits + 2 > text.size() || text[at] != '"' || text[at + kDigits + 1] != '"')
        return std::string_view::npos;
    for (size_t i = 1; i <= kDigits; ++i)
        if (!Hex(text[at + i])) return std::string_view::npos;
    return at + 1;
}

} // namespace

std::string WithProof(std::string_view object) {
    if (object.size() < 2 || object.front() != '{' || object.back() != '}') return std::string(object);
    // An object {"a":1} becomes {"_proof":"0000000000000000","a":1,"_proven":1} before the digits
    // are filled in.
    std::string text(kHead);
    text.append(kDigits, '0');
    text += "\"";
    std::string_view inner = object.substr(1, object.size() - 2);
    // "{}" takes no comma between the two members.
    if (inner.find_first_not_of(" \n\r\t") != std::string_view::npos) {
        text += ',';
        text += inner;
    }
    text += kTail;
    return FillProof(std::move(text));
}

std::string FillProof(std::string text) {
    const std::vector<size_t> proofs = ValuesOf(text, kProofKey);
    const size_t digits = proofs.size() == 1 ? DigitsAt(text, proofs.front()) : std::string_view::npos;
    // Text with no proof, several, or a malformed one comes back unchanged.
    if (digits == std::string_view::npos) return text;
    text.replace(digits, kDigits, fmt::format("{:016x}", Digest(text, digits)));
    return text;
}

ProofCheck CheckProof(std::string_view text) {
    const std::vector<size_t> proofs = ValuesOf(text, kProofKey);
    const std::vector<size_t> marks = ValuesOf(text, kMarkKey);
    ProofCheck check;
    // With neither key there is no sign of a seal, so this returns before the result is set to
    // Broken.
    if (proofs.empty() && marks.empty()) return check;
    check.proof = Proof::Broken;
    if (proofs.size() != 1 || marks.size() != 1) {
        // The mark closes the object, so a text cut short can keep its proof and lack the mark.
        // The last message covers a repeat of either key.
        check.problem = proofs.empty()  ? "it has lost its proof"
                        : marks.empty() ? "it has lost the end of its proof"
                                        : "its proof is there twice";
        return check;
    }
    const size_t digits = DigitsAt(text, proofs.front());
    if (digits == std::string_view::npos) {
        check.problem = "its proof is not a digest";
        return check;
    }
    const std::string expected = fmt::format("{:016x}", Digest(text, digits));
    if (text.substr(digits, kDigits) != expected) {
        check.problem = fmt::format("its proof does not match: it holds {}, the text gives {}",
                                    text.substr(digits, kDigits), expected);
        return check;
    }
    check.proof = Proof::Whole;
    return check;
}

std::string WithoutProof(std::string_view text) {
    // The head is 11 + 16 + 1 = 28 bytes: the opening, the digits and their closing quote. The
    // digits themselves are not checked here; that is left to CheckProof.
    const size_t head = kHead.size() + kDigits + 1;
    if (text.size() < head + kTail.size() || !text.starts_with(kHead) || !text.ends_with(kTail))
        return std::string(text);
    // Nothing stands between head and tail, as when WithProof was given an object without members.
    if (text.size() == head + kTail.size()) return "{}";
    if (text[head] != ',') return std::string(text);
    std::string object = "{";
    object += text.substr(head + 1, text.size() - head - 1 - kTail.size());
    object += '}';
    return object;
}

} // namespace engine
