// SPDX-License-Identifier: GPL-3.0-or-later
// The one hashing scheme of the program's look-up tables: FNV-1a over the
// bytes, finished with a mix so that the low bits a table uses depend on
// every byte. A key of several pieces adds them one after another; a look-up
// without regard to letter case adds them with "a" to "z" as capitals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/StrFunct.h"

namespace vorantis {

class TextHash {
 public:
  TextHash& Add(std::string_view Piece) {
    for (char c : Piece) Mix(static_cast<unsigned char>(c));
    return EndPiece(Piece.size());
  }
  TextHash& AddCaseless(std::string_view Piece) {
    for (char c : Piece) Mix(static_cast<unsigned char>(UpperCaseChar(c)));
    return EndPiece(Piece.size());
  }
  std::size_t Value() const {
    std::uint64_t hash = state_;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
  }

 private:
  void Mix(std::uint64_t byte) {
    state_ ^= byte;
    state_ *= 1099511628211ULL;
  }
  // The length closes a piece, so that "Q", "AB" and "QA", "B" differ.
  TextHash& EndPiece(std::size_t length) {
    Mix(length);
    return *this;
  }

  std::uint64_t state_ = 14695981039346656037ULL;
};

inline std::size_t CaselessHash(std::string_view Text) {
  return TextHash().AddCaseless(Text).Value();
}

}  // namespace vorantis
