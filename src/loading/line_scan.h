#pragma once
// The two byte searches every line of a game file goes through: where the line ends, and where a
// key line splits. Lines average about sixteen bytes, so one sixteen-byte compare finds most of
// what a call of memchr per byte kind would, without the calls.
//
// The Padded searches may read up to kScanPadding bytes past the `size` bytes they search (what
// they find there is ignored): only for text that that many readable bytes follow, such as the
// lines LineReader shows. The Plain searches read exactly the bytes given.
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrel {

inline constexpr size_t kScanPadding = 16;

// The first LF, CR or NUL of text[0, size), or size.
inline size_t FindLineBreakPlain(const char* text, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r' || c == '\0') return i;
  }
  return size;
}

// The first '=', ';' or '#' of text[0, size), or size.
inline size_t FindSplitMarkPlain(const char* text, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c == '=' || c == ';' || c == '#') return i;
  }
  return size;
}

#if defined(__SSE2__)

namespace scan_detail {

// Bit i set where byte i of the sixteen at `text` is `a`, `b` or `c`.
inline unsigned MatchAny(const char* text, char a, char b, char c) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  const __m128i any = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(a)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(b))),
                                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
  return static_cast<unsigned>(_mm_movemask_epi8(any));
}

inline size_t FindAnyPadded(const char* text, size_t size, char a, char b, char c) {
  for (size_t i = 0; i < size; i += 16) {
    const unsigned found = MatchAny(text + i, a, b, c);
    if (found != 0) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(found));
      return at < size ? at : size;  // a match in the padding is none
    }
  }
  return size;
}

}  // namespace scan_detail

inline size_t FindLineBreakPadded(const char* text, size_t size) {
  return scan_detail::FindAnyPadded(text, size, '\n', '\r', '\0');
}
inline size_t FindSplitMarkPadded(const char* text, size_t size) {
  return scan_detail::FindAnyPadded(text, size, '=', ';', '#');
}

#else

inline size_t FindLineBreakPadded(const char* text, size_t size) { return FindLineBreakPlain(text, size); }
inline size_t FindSplitMarkPadded(const char* text, size_t size) { return FindSplitMarkPlain(text, size); }

#endif

}  // namespace tavrel
