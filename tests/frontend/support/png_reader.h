/*
 * Turns the bytes of a PNG file into a Picture of packed colours. readPng checks the header, joins
 * the compressed chunks, has Inflater unpack them, then undoes the row filters from top to bottom,
 * as each row may be predicted from the one above. Inflater works through its input once, block by
 * block: the block methods set up Huffman tables, and codes() uses them to append to the output,
 * which also serves as the history for back references. Input that fails a check ends in
 * std::runtime_error, not a partial picture.
 */
#pragma once

// A small PNG reader for the front end's screenshots: enough for 8-bit RGB / RGBA
// pictures without interlacing, with its own inflate (no zlib in the tests).

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace app_test {

namespace png_detail {

// Inflates a zlib stream (RFC 1950/1951); throws std::runtime_error on bad data.
class Inflater {
public:
    // Keeps a reference to the input, not a copy, so the vector must outlive this object.
    explicit Inflater(const std::vector<uint8_t>& zlib) : in_(zlib) {}

    std::vector<uint8_t> run() {
        if (in_.size() < 2 || (in_[0] & 0x0f) != 8) throw std::runtime_error("not a zlib stream");
        // Skips the two header bytes; whatever follows the last block, such as the checksum, is
        // not read.
        pos_ = 2;
        bool last = false;
        while (!last) {
            last = bits(1) != 0;
            switch (bits(2)) {
                case 0:
                    stored();
                    break;
                case 1:
                    fixedBlock();
                    break;
                case 2:
                    dynamicBlock();
                    break;
                default:
                    throw std::runtime_error("bad deflate block type");
            }
        }
        return out_;
    }

private:
    // A canonical code: count[n] is how many codes are n bits long, and symbol lists the symbols
    // by code length, then by value. That is enough to decode without storing the codes
    // themselves.
    struct Huffman {
        std::array<int, 16> count{};
        std::vector<int> symbol;
    };

    // Takes n bits, lowest first. Bytes are fetched only when needed, so fewer than 8 bits stay
    // buffered between calls. With the byte 0xb5 (10110101), bits(3) gives 5 and leaves 10110 for
    // the next call; bits(0) gives 0 and reads nothing.
    int bits(int n) {
        uint32_t value = bitBuffer_;
        while (bitCount_ < n) {
            if (pos_ >= in_.size()) throw std::runtime_error("deflate data ends early");
            value |= static_cast<uint32_t>(in_[pos_++]) << bitCount_;
            bitCount_ += 8;
        }
        bitBuffer_ = value >> n;
        bitCount_ -= n;
        return static_cast<int>(value & ((1u << n) - 1u));
    }

    static Huffman build(const int* lengths, int n) {
        Huffman h;
        for (int i = 0; i < n; ++i) ++h.count[static_cast<size_t>(lengths[i])];
        // Length 0 marks an unused symbol, which must not count as a code.
        h.count[0] = 0;
        std::array<int, 16> offset{};
        // offset[len] is where symbols of that length start in the sorted list; stopping at 14
        // keeps len + 1 inside the array.
        for (int len = 1; len < 15; ++len) offset[len + 1] = offset[len] + h.count[len];
        h.symbol.assign(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i) {
            if (lengths[i] != 0) h.symbol[static_cast<size_t>(offset[static_cast<size_t>(lengths[i])]++)] = i;
        }
        return h;
    }

    // Reads a code bit by bit, highest bit first. At each length, first is the lowest code of that
    // length and index its place in symbol; code never falls below first, so the lookup stays in
    // range. With lengths {2, 1, 3, 3}, symbol is {1, 0, 2, 3}: the bits 1, 0 miss at length 1,
    // then code 2 equals first 2 at index 1 and gives symbol 0.
    int decode(const Huffman& h) {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= 15; ++len) {
            code |= bits(1);
            const int count = h.count[static_cast<size_t>(len)];
            if (code - count < first) return h.symbol[static_cast<size_t>(index + (code - first))];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw std::runtime_error("bad huffman code");
    }

    void stored() {
        // Stored data starts on a byte boundary. The buffered bits are just the rest of the
        // current byte, so dropping them aligns pos_.
        bitBuffer_ = 0;
        bitCount_ = 0;
        if (pos_ + 4 > in_.size()) throw std::runtime_error("stored block ends early");
        const size_t len = in_[pos_] | (in_[pos_ + 1] << 8);
        pos_ += 4;
        if (pos_ + len > in_.size()) throw std::runtime_error("stored block ends early");
        out_.insert(out_.end(), in_.begin() + static_cast<long>(pos_), in_.begin() + static_cast<long>(pos_ + len));
        pos_ += len;
    }

    void codes(const Huffman& lengths, const Huffman& distances) {
        static const int lengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int lengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static const int distBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                       33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static const int distExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int symbol = decode(lengths);
            if (symbol < 256) {
                out_.push_back(static_cast<uint8_t>(symbol));
            } else if (symbol == 256) {
                return;
            } else {
                symbol -= 257;
                // The fixed table also has codes for 286 and 287, which stand for no length.
                if (symbol >= 29) throw std::runtime_error("bad length symbol");
                // Symbol 266 becomes index 9: base 13 plus one extra bit, so a length of 13 or 14.
                const int len = lengthBase[symbol] + bits(lengthExtra[symbol]);
                const int d = decode(distances);
                if (d >= 30) throw std::runtime_error("bad distance symbol");
                const size_t dist = static_cast<size_t>(distBase[d] + bits(distExtra[d]));
                if (dist > out_.size()) throw std::runtime_error("distance too far back");
                // Copies byte by byte because the source may overlap what is being written:
                // distance 1 and length 5 repeat the last byte five times. As out_ grows, the read
                // position moves along with it.
                for (int i = 0; i < len; ++i) out_.push_back(out_[out_.size() - dist]);
            }
        }
    }

    void fixedBlock() {
        // Literal and length codes fill the first 288 entries, distance codes the last 30. Symbols
        // 286 and 287 are included because the count of 8-bit codes decides where the 9-bit codes
        // begin.
        int lengths[288 + 30];
        for (int i = 0; i < 144; ++i) lengths[i] = 8;
        for (int i = 144; i < 256; ++i) lengths[i] = 9;
        for (int i = 256; i < 280; ++i) lengths[i] = 7;
        for (int i = 280; i < 288; ++i) lengths[i] = 8;
        for (int i = 0; i < 30; ++i) lengths[288 + i] = 5;
        codes(build(lengths, 288), build(lengths + 288, 30));
    }

    void dynamicBlock() {
        const int nlen = bits(5) + 257, ndist = bits(5) + 1, ncode = bits(4) + 4;
        static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        // 320 is the most the header can ask for: 31 + 257 lengths and 31 + 1 distances. Entries
        // not sent stay 0, meaning unused.
        int lengths[320] = {};
        for (int i = 0; i < ncode; ++i) lengths[order[i]] = bits(3);
        // build() keeps no pointer to lengths, so the loop below can overwrite the same array with
        // the real code lengths.
        const Huffman codeLengths = build(lengths, 19);
        int index = 0;
        // Both tables are read as one sequence, so a repeat may run from the first into the
        // second.
        while (index < nlen + ndist) {
            int symbol = decode(codeLengths);
            if (symbol < 16) {
                lengths[index++] = symbol;
                continue;
            }
            int repeat = 0, value = 0;
            if (symbol == 16) {
                if (index == 0) throw std::runtime_error("repeat with nothing before it");
                value = lengths[index - 1];
                repeat = 3 + bits(2);
            } else if (symbol == 17) {
                repeat = 3 + bits(3);
            } else {
                repeat = 11 + bits(7);
            }
            if (index + repeat > nlen + ndist) throw std::runtime_error("too many code lengths");
            while (repeat-- > 0) lengths[index++] = value;
        }
        codes(build(lengths, nlen), build(lengths + nlen, ndist));
    }

    const std::vector<uint8_t>& in_;
    size_t pos_ = 0;
    uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
    std::vector<uint8_t> out_;
};

// The caller must make sure four bytes exist at `at`. Going through uint8_t keeps a signed char of
// 0x80 or more from spreading its sign into the higher bytes.
inline uint32_t bigEndian(const std::string& s, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) | static_cast<uint8_t>(s[at + 3]);
}

// Picks the neighbour closest to a + b - c, ties going to a, then b. For 100, 50, 60 the estimate
// is 90, and a wins with a difference of 10.
inline int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace png_detail

struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row

    // The pixel at (x, y); black outside the picture.
    uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= static_cast<int>(width) || y >= static_cast<int>(height)) return 0;
        return rgb[static_cast<size_t>(y) * width + static_cast<size_t>(x)];
    }
};

// Reads the size from the IHDR chunk and the pixels from the IDAT chunks.
inline Picture readPng(const std::string& file) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes hold the signature and a whole IHDR chunk, so the fixed offsets read below are in
    // range.
    if (file.size() < 33 || file.compare(0, 8, signature, 8) != 0) throw std::runtime_error("not a PNG file");
    if (file.compare(12, 4, "IHDR") != 0) throw std::runtime_error("the first chunk is not IHDR");
    Picture pic;
    pic.width = png_detail::bigEndian(file, 16);
    pic.height = png_detail::bigEndian(file, 20);
    const int depth = static_cast<uint8_t>(file[24]), colorType = static_cast<uint8_t>(file[25]);
    const int interlace = static_cast<uint8_t>(file[28]);
    if (depth != 8 || (colorType != 2 && colorType != 6) || interlace != 0) {
        throw std::runtime_error("only 8-bit RGB/RGBA without interlacing is read here");
    }
    std::vector<uint8_t> zlib;
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t len = png_detail::bigEndian(file, at);
        if (at + 12 + len > file.size()) throw std::runtime_error("a chunk runs past the end");
        // The compressed stream may be cut at any byte between IDAT chunks, so they are joined
        // before inflating.
        if (file.compare(at + 4, 4, "IDAT") == 0)
            zlib.insert(zlib.end(), file.begin() + static_cast<long>(at + 8),
                        file.begin() + static_cast<long>(at + 8 + len));
        // 12 covers the length, type and checksum fields around the data.
        at += 12 + len;
    }
    const std::vector<uint8_t> raw = png_detail::Inflater(zlib).run();
    const size_t bpp = colorType == 6 ? 4 : 3, stride = pic.width * bpp;
    // Each row is preceded by its filter byte: 540 RGB pixels take 1620 + 1 bytes.
    if (raw.size() < (stride + 1) * pic.height) throw std::runtime_error("too little pixel data");
    // The zeros in prev stand in for the row above the first one.
    std::vector<uint8_t> prev(stride, 0), row(stride);
    for (uint32_t y = 0; y < pic.height; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        const uint8_t* src = &raw[y * (stride + 1) + 1];
        for (size_t i = 0; i < stride; ++i) {
            // The same channel in the pixel to the left, above, and above left; 0 beyond the left
            // edge.
            const int a = i >= bpp ? row[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = png_detail::paeth(a, b, c);
                    break;
                default:
                    throw std::runtime_error("bad row filter");
            }
            // The sum wraps at 256, as the filters require: 200 + 100 gives 44.
            row[i] = static_cast<uint8_t>(src[i] + predicted);
        }
        for (uint32_t x = 0; x < pic.width; ++x) {
            const uint8_t* p = &row[x * bpp];
            // For RGBA the fourth byte, alpha, is dropped.
            pic.rgb.push_back((static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2]);
        }
        prev = row;
    }
    return pic;
}

}  // namespace app_test
