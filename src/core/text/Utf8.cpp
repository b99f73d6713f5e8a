/*
 * Converts between UTF-8, UTF-16 and code points, with one decoder and one encoder at the centre.
 * The functions that read UTF-8 walk the text by calling DecodeUtf8At, which moves the position by
 * at least one byte while text remains, so their loops end on malformed input too. Since they
 * share that decoder, code point counts, UTF-16 lengths and index maps agree on how bad bytes are
 * split. The functions that write UTF-8 go through AppendUtf8, which replaces what cannot be
 * encoded.
 */
#include "core/text/Utf8.h"

namespace core {
namespace {

bool InRange(unsigned char byte, unsigned char lo, unsigned char hi) { return byte >= lo && byte <= hi; }

} // namespace

char32_t DecodeUtf8At(std::string_view text, size_t& pos) {
    if (pos >= text.size()) {
        pos = text.size();
        return kReplacementCharacter;
    }
    auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The well-formed ranges: the second byte's range depends on the lead byte, which
    // rules out overlong forms, surrogates and values above U+10FFFF.
    size_t length = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t value = 0;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
        value = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        value = lead & 0x0F;
        // E0 followed by less than A0 would encode a value below 0x800, which fits in two bytes.
        if (lead == 0xE0) lo = 0xA0;
        // ED A0 80 would come out as 0xD800, the first surrogate.
        if (lead == 0xED) hi = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        // Continuation bytes, C0, C1 and F5 to FF cannot start a sequence; each is consumed alone.
        ++pos;
        return kReplacementCharacter;
    }
    for (size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size() || !InRange(static_cast<unsigned char>(text[pos + i]), lo, hi)) {
            // The offending byte is not consumed, because it may start the next character: E2 82
            // 41 gives U+FFFD and then "A".
            pos += i;
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
        // Only the second byte has a narrowed range; later ones take any continuation byte.
        lo = 0x80;
        hi = 0xBF;
    }
    pos += length;
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point consumes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        out += DecodeUtf8At(text, pos);
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Replacing comes before the length is chosen, so U+FFFD takes the three-byte branch and is
    // written as EF BF BD.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints)
        AppendUtf8(out, c);
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        size_t start = pos;
        // A replacement character may also be genuine text, so the bytes consumed decide: only EF
        // BF BD is accepted.
        if (DecodeUtf8At(text, pos) == kReplacementCharacter &&
            text.substr(start, pos - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        DecodeUtf8At(text, pos);
    return count;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();)
        units += Utf16Units(DecodeUtf8At(text, pos));
    return units;
}

size_t Utf16IndexToByte(std::string_view text, size_t unit) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t start = pos;
        units += Utf16Units(DecodeUtf8At(text, pos));
        // With a one-byte letter followed by a four-byte character, units 1 and 2 both give byte
        // 1, and unit 3 gives byte 5.
        if (units > unit) return start;
    }
    return text.size();
}

size_t ByteToUtf16Index(std::string_view text, size_t byte) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = DecodeUtf8At(text, pos);
        // A code point counts only when it ends at or before `byte`; for "aé", byte 2 lies inside
        // the second letter and gives 1.
        if (pos > byte) break;
        units += Utf16Units(c);
    }
    return units;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = DecodeUtf8At(text, pos);
        if (c > 0xFFFF) {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bounds test comes first, so a high surrogate at the very end stays single and
        // AppendUtf8 replaces it.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // The low half has been used up; without this step it would be read again as an
            // unpaired surrogate.
            ++i;
        }
        AppendUtf8(out, c);
    }
    return out;
}

char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Latin-1 lower letters, but the division sign and ÿ, which moved out of the block.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs upper/lower on even/odd code points, with shifts at ı and ĸ.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t{1};
    // In these two ranges the capitals are the odd code points, so 0x13A goes down to 0x139 and
    // 0x139 stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20; // а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50; // ѐ..џ, ё among them
    return c;
}

// The mappings in ToUpper keep the encoded length, so well-formed text keeps its byte count; an
// ill-formed part is written as the three bytes of U+FFFD.
std::string ToUpperUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size())
        AppendUtf8(out, ToUpper(DecodeUtf8At(text, pos)));
    return out;
}

} // namespace core
