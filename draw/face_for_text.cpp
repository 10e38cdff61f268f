/*
 * Picks an installed face that can show a text, and hands back the thread's cached font of it.
 * Each thread keeps a FaceKnowledge made on first use. It holds one memory DC, one FaceGlyphs per
 * face asked about, and the faces listed for the Chinese character set. A FaceGlyphs asks GDI once
 * per character whether its face has a glyph and remembers the answer. FaceForText tries the given
 * face, the design face and then the Chinese faces, first for full coverage and then for being
 * installed at all.
 */
#include "draw/face_for_text.h"

#include "draw/gdi_handles.h"
#include "draw/per_thread.h"
#include "draw/text_cache.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumbra {
namespace {

// Line breaks and other control characters draw nothing in any face.
bool Shown(wchar_t c) { return c >= 0x20; }

// What is known of one face: whether it is installed and which characters it has. GDI names
// missing glyphs when asked; the answers are kept, as a face's characters do not change.
class FaceGlyphs {
public:
    explicit FaceGlyphs(const std::wstring& face) {
        // When CachedFamily finds nothing no font is made, so Installed is false and Has answers
        // false for every text.
        if (!CachedFamily(face)) return;
        LOGFONTW description{};
        // Glyph indices do not depend on size, so any small height works. DEFAULT_CHARSET lets the
        // face name alone choose the font.
        description.lfHeight = -12;
        description.lfCharSet = DEFAULT_CHARSET;
        // lstrcpynW keeps at most LF_FACESIZE - 1 characters and always adds the terminator.
        lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
        font_.Reset(CreateFontIndirectW(&description));
    }

    bool Installed() const { return static_cast<bool>(font_); }

    bool Has(HDC dc, std::wstring_view text) {
        if (!font_) return false;
        std::wstring unknown;
        for (wchar_t c : text) {
            // Each unknown shown character is gathered once. For "a\nba" with nothing known, the
            // list is "ab".
            if (Shown(c) && !known_.contains(c) && unknown.find(c) == std::wstring::npos) unknown.push_back(c);
        }
        if (!unknown.empty()) Learn(dc, unknown);
        // After Learn every shown character is in known_, so the lookup inserts nothing. Empty or
        // control-only text answers true.
        return std::all_of(text.begin(), text.end(), [&](wchar_t c) { return !Shown(c) || known_[c]; });
    }

private:
    void Learn(HDC dc, const std::wstring& characters) {
        std::vector<WORD> glyphs(characters.size());
        const ScopedSelection selected(dc, font_.Get());
        const bool read = GetGlyphIndicesW(dc, characters.c_str(), static_cast<int>(characters.size()), glyphs.data(),
                                           GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
        // A failed GDI call marks every asked character missing, and that answer is kept too, so
        // it is not asked again. 0xFFFF is the value GGI_MARK_NONEXISTING_GLYPHS writes for a
        // missing glyph.
        for (size_t i = 0; i < characters.size(); ++i) known_[characters[i]] = read && glyphs[i] != 0xFFFF;
    }

    ScopedFont font_;
    std::map<wchar_t, bool> known_;
};

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
    auto& faces = *reinterpret_cast<std::vector<std::wstring>*>(list);
    // Faces starting with "@" lay text out vertically.
    if (font->lfFaceName[0] != L'@' && std::find(faces.begin(), faces.end(), font->lfFaceName) == faces.end())
        faces.emplace_back(font->lfFaceName);
    // The enumeration reports a face once per script and style, hence the duplicate check.
    // Returning 1 continues it.
    return 1;
}

std::vector<std::wstring> ChineseFaces() {
    std::vector<std::wstring> faces;
    LOGFONTW wanted{};
    wanted.lfCharSet = GB2312_CHARSET;
    // A memory DC compatible with the screen, only needed to enumerate fonts.
    const MemoryDC dc(nullptr);
    if (dc.Get()) EnumFontFamiliesExW(dc.Get(), &wanted, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}

// What this thread has learnt about the installed faces.
class FaceKnowledge {
public:
    bool Installed(const std::wstring& face) { return Glyphs(face).Installed(); }
    bool Shows(const std::wstring& face, std::wstring_view text) { return dc_.Get() && Glyphs(face).Has(dc_.Get(), text); }

    const std::vector<std::wstring>& Chinese() {
        // The list is kept even when empty, so the enumeration runs at most once per thread.
        if (!chinese_) chinese_ = ChineseFaces();
        return *chinese_;
    }

private:
    FaceGlyphs& Glyphs(const std::wstring& face) {
        auto found = faces_.find(face);
        // A face's entry is kept even when it is not installed, so a missing face is not looked up
        // again.
        if (found == faces_.end()) found = faces_.emplace(face, std::make_unique<FaceGlyphs>(face)).first;
        return *found->second;
    }

    MemoryDC dc_{nullptr};
    std::map<std::wstring, std::unique_ptr<FaceGlyphs>> faces_;
    std::optional<std::vector<std::wstring>> chinese_;
};

// This thread's knowledge; null only when the system has no thread storage left.
FaceKnowledge* Knowledge() {
    static PerThread<FaceKnowledge> knowledge;
    return knowledge.Get();
}

bool Installed(const std::wstring& face) {
    FaceKnowledge* knowledge = Knowledge();
    return knowledge && knowledge->Installed(face);
}

bool Shows(const std::wstring& face, std::wstring_view text) {
    FaceKnowledge* knowledge = Knowledge();
    return knowledge && knowledge->Shows(face, text);
}

std::vector<std::wstring> InstalledChineseFaces() {
    FaceKnowledge* knowledge = Knowledge();
    return knowledge ? knowledge->Chinese() : std::vector<std::wstring>{};
}

}  // namespace

std::wstring FaceForText(const std::wstring& face, std::wstring_view text) {
    if (Shows(face, text)) return face;
    const std::wstring design = kDesignFace;
    if (Shows(design, text)) return design;
    // The list is copied, so it stays the same across both passes below.
    const std::vector<std::wstring> chinese = InstalledChineseFaces();
    for (const std::wstring& candidate : chinese) {
        if (Shows(candidate, text)) return candidate;
    }
    // Second pass: no face covers the whole text, so any installed face is taken in the same
    // order.
    if (Installed(face)) return face;
    if (Installed(design)) return design;
    for (const std::wstring& candidate : chinese) {
        if (Installed(candidate)) return candidate;
    }
    // Nothing installed at all: the given face is returned unchanged.
    return face;
}

const FontObject* FontForText(const std::wstring& face, float size, int style, int unit, std::wstring_view text) {
    return CachedFont(FaceForText(face, text), size, style, unit);
}

}  // namespace lumbra
