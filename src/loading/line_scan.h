#pragma once
// Where the bytes that matter to a game file's lines lie: the line breaks (LF, CR, NUL) and the
// split marks of key lines ('=', ';', '#'). LineReader marks them a bit per byte for the whole of
// each read, sixty-four bytes at a time, so that finding a line's end or its "=" is a look at a
// word of bits rather than a search per line (lines average about sixteen bytes).
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrel {

// MarkBytes reads whole 64-byte chunks: up to this many bytes past the text must be readable.
inline constexpr size_t kScanPadding = 64;

// Bit i of word w of `breaks` (of `marks`) is set when byte 64 * w + i of `text` is a line break
// (a split mark), for the words that cover bytes [from, size); `from` is a multiple of 64. The
// bits past `size` tell of the bytes there, which the reader of the bits must ignore.
inline void MarkBytesPlain(const char* text, size_t from, size_t size, uint64_t* breaks, uint64_t* marks) {
  for (size_t chunk = from; chunk < size; chunk += 64) {
    uint64_t breakBits = 0;
    uint64_t markBits = 0;
    for (size_t i = 0; i < 64; ++i) {
      const char c = text[chunk + i];
      if (c == '\n' || c == '\r' || c == '\0') breakBits |= uint64_t{1} << i;
      if (c == '=' || c == ';' || c == '#') markBits |= uint64_t{1} << i;
    }
    breaks[chunk / 64] = breakBits;
    marks[chunk / 64] = markBits;
  }
}

#if defined(__SSE2__)

// The same, sixteen bytes at a time.
inline void MarkBytes(const char* text, size_t from, size_t size, uint64_t* breaks, uint64_t* marks) {
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i nul = _mm_setzero_si128();
  const __m128i equals = _mm_set1_epi8('=');
  const __m128i semicolon = _mm_set1_epi8(';');
  const __m128i hash = _mm_set1_epi8('#');
  for (size_t chunk = from; chunk < size; chunk += 64) {
    uint64_t breakBits = 0;
    uint64_t markBits = 0;
    for (size_t part = 0; part < 64; part += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + chunk + part));
      const __m128i isBreak =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)), _mm_cmpeq_epi8(bytes, nul));
      const __m128i isMark = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, equals), _mm_cmpeq_epi8(bytes, semicolon)),
                                          _mm_cmpeq_epi8(bytes, hash));
      breakBits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(isBreak))) << part;
      markBits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(isMark))) << part;
    }
    breaks[chunk / 64] = breakBits;
    marks[chunk / 64] = markBits;
  }
}

#else

inline void MarkBytes(const char* text, size_t from, size_t size, uint64_t* breaks, uint64_t* marks) {
  MarkBytesPlain(text, from, size, breaks, marks);
}

#endif

// The first position in [from, limit) whose bit is set, or `limit`. `bits` covers the words up to
// the one holding position limit - 1.
inline size_t NextMarked(const uint64_t* bits, size_t from, size_t limit) {
  if (from >= limit) return limit;
  size_t word = from / 64;
  uint64_t set = bits[word] & (~uint64_t{0} << (from % 64));
  while (set == 0) {
    ++word;
    if (word * 64 >= limit) return limit;
    set = bits[word];
  }
  const size_t at = word * 64 + static_cast<size_t>(std::countr_zero(set));
  return at < limit ? at : limit;
}

}  // namespace tavrel
