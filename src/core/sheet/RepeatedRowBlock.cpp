#include "core/sheet/RepeatedRowBlock.h"

#include <array>
#include <vector>

namespace copybook {

namespace {

// Deflate's bits go least significant first; Huffman codes most
// significant bit first, so they are reversed on the way in.
class BitWriter {
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}
    void bits(quint32 value, int count) {
        m_buffer |= quint64(value) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_out.append(char(m_buffer & 0xff));
            m_buffer >>= 8;
            m_count -= 8;
        }
    }
    void code(quint32 code, int length) {
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        bits(reversed, length);
    }
    void alignToByte() {
        if (m_count > 0) bits(0, 8 - m_count);
    }

private:
    QByteArray& m_out;
    quint64 m_buffer = 0;
    int m_count = 0;
};

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kEndOfBlock = 256;
constexpr int kLongest = 285;  // a match of 258
constexpr int kLitLenCodes = 286;

// The symbol (257..285) of a match length of 3 to 258.
int lengthSymbol(int length) {
    int i = 28;
    while (kLengthBase[size_t(i)] > length) --i;
    return 257 + i;
}

// Canonical codes of `lengths`, as deflate assigns them.
std::vector<quint32> canonicalCodes(const std::vector<int>& lengths) {
    std::array<int, 16> count{};
    for (int l : lengths) ++count[size_t(l)];
    count[0] = 0;
    std::array<quint32, 16> next{};
    quint32 code = 0;
    for (size_t bits = 1; bits < 16; ++bits) {
        code = (code + quint32(count[bits - 1])) << 1;
        next[bits] = code;
    }
    std::vector<quint32> codes(lengths.size());
    for (size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s]) codes[s] = next[size_t(lengths[s])]++;
    return codes;
}

}  // namespace

void appendRepeatedRowBlock(QByteArray& out, qsizetype rowBytes, qint64 rows) {
    // After the filter byte and one literal zero, the rest of the row's
    // zeros are matches one byte back: as many of 258 as fit, then one
    // shorter match, or one or two literal zeros.
    const qsizetype zeros = rowBytes - 2;
    const qsizetype longMatches = zeros / 258;
    const int rest = int(zeros % 258);
    const int restSymbol = rest >= 3 ? lengthSymbol(rest) : 257;  // 257 unused when no match is short

    // A complete code over the five symbols a row uses (Kraft sum 1).
    std::vector<int> litLen(kLitLenCodes, 0);
    litLen[kLongest] = 1;
    litLen[0] = 2;
    litLen[kUpFilter] = 3;
    litLen[kEndOfBlock] = 4;
    litLen[size_t(restSymbol)] = 4;
    const std::vector<quint32> codes = canonicalCodes(litLen);
    // One distance code (distance 1), one bit long, as deflate requires.

    BitWriter w(out);
    w.bits(0, 1);  // not the final block
    w.bits(2, 2);  // dynamic codes
    w.bits(kLitLenCodes - 257, 5);
    w.bits(0, 5);  // one distance code
    // The code lengths' own code: eight symbols of three bits each
    // (0 to 4, 16, 17, 18), given in deflate's order.
    constexpr std::array<int, 19> order = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::array<int, 19> clLength{};
    for (int s : {0, 1, 2, 3, 4, 16, 17, 18}) clLength[size_t(s)] = 3;
    w.bits(18 - 4, 4);  // the lengths of the first 18 symbols in that order
    for (int i = 0; i < 18; ++i) w.bits(quint32(clLength[size_t(order[size_t(i)])]), 3);
    std::vector<int> clLengths(clLength.begin(), clLength.end());
    const std::vector<quint32> clCodes = canonicalCodes(clLengths);

    // The literal/length lengths, then the one distance length, with runs
    // of zeros as symbols 17 (3 to 10) and 18 (11 to 138).
    std::vector<int> all = litLen;
    all.push_back(1);
    for (size_t i = 0; i < all.size();) {
        if (all[i] != 0) {
            w.code(clCodes[size_t(all[i])], 3);
            ++i;
            continue;
        }
        size_t run = 0;
        while (i + run < all.size() && all[i + run] == 0 && run < 138) ++run;
        if (run >= 11) {
            w.code(clCodes[18], 3);
            w.bits(quint32(run - 11), 7);
        } else if (run >= 3) {
            w.code(clCodes[17], 3);
            w.bits(quint32(run - 3), 3);
        } else {
            for (size_t k = 0; k < run; ++k) w.code(clCodes[0], 3);
        }
        i += run;
    }

    auto symbol = [&](int s) { w.code(codes[size_t(s)], litLen[size_t(s)]); };
    const int restExtra = rest >= 3 ? kLengthExtra[size_t(restSymbol - 257)] : 0;
    const int restOffset = rest >= 3 ? rest - kLengthBase[size_t(restSymbol - 257)] : 0;
    for (qint64 r = 0; r < rows; ++r) {
        symbol(kUpFilter);
        symbol(0);
        for (qsizetype m = 0; m < longMatches; ++m) {
            symbol(kLongest);
            w.code(0, 1);  // distance 1
        }
        if (rest >= 3) {
            symbol(restSymbol);
            w.bits(quint32(restOffset), restExtra);
            w.code(0, 1);
        } else {
            for (int k = 0; k < rest; ++k) symbol(0);
        }
    }
    symbol(kEndOfBlock);
    // An empty stored block brings the data to a byte boundary.
    w.bits(0, 3);
    w.alignToByte();
    out.append("\x00\x00\xff\xff", 4);
}

}  // namespace copybook
