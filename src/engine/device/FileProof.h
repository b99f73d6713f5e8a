#pragma once
// A written file proves itself whole: a JSON object gets a "_proof" member first,
// holding a digest of the whole text (with the digest's own digits read as zeros),
// and a "_proven" member last. A reader that knows neither ignores them, so older
// builds read the file as before. A file with neither member is of the older form
// and proves nothing; one that holds either and does not match has been damaged,
// even when what is left still parses, and a file that lost its digest is known
// by the other member.
#include <string>
#include <string_view>

namespace engine {

enum class Proof {
    // No proof: a file written before files carried one.
    None,
    Whole,
    Broken,
};

struct ProofCheck {
    Proof proof = Proof::None;
    // Why a broken proof is broken.
    std::string problem;
};

// The text of a JSON object, compact or laid out, with its proof. A text that is no
// object (it does not start with '{' and end with '}') is returned as it is.
std::string WithProof(std::string_view object);
// A text that already holds one "_proof" member of 16 digits (any) and a "_proven"
// member, with the digits made its digest: for a text laid out by its writer.
std::string FillProof(std::string text);
// The names of the two members.
constexpr std::string_view kProofMember = "_proof";
constexpr std::string_view kProvenMember = "_proven";
// Checks the proof of a text.
ProofCheck CheckProof(std::string_view text);
// The object as it was before WithProof gave it its proof, when the text has the
// compact form WithProof writes; otherwise the text as it is.
std::string WithoutProof(std::string_view text);

} // namespace engine
