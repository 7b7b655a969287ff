// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/zip_package.h"

#include <zip.h>

#include <cstdio>
#include <memory>
#include <string>

#include "document/document_error.h"

namespace punchtally {
namespace {

struct SourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ArchiveDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDiscard>;

[[noreturn]] void fail(const std::string& step, zip_error_t* error) {
  throw DocumentError("Cannot build the document package: " + step + ": " + zip_error_strerror(error));
}

// For an error record of our own, whose message text must be freed.
[[noreturn]] void fail_owned(const std::string& step, zip_error_t* error) {
  const std::string message = std::string(zip_error_strerror(error));
  zip_error_fini(error);
  throw DocumentError("Cannot build the document package: " + step + ": " + message);
}

[[noreturn]] void fail(const std::string& step, zip_t* archive) { fail(step, zip_get_error(archive)); }

[[noreturn]] void fail_source(const std::string& step, zip_source_t* source) { fail(step, zip_source_error(source)); }

// The archive is built in a memory buffer so that the file is written in one
// piece by the caller, never left half-made by libzip.
std::string read_whole_source(zip_source_t* source) {
  if (zip_source_open(source) < 0) fail_source("open the buffer", source);
  std::string bytes;
  if (zip_source_seek(source, 0, SEEK_END) < 0) fail_source("seek the buffer", source);
  const zip_int64_t size = zip_source_tell(source);
  if (size < 0 || zip_source_seek(source, 0, SEEK_SET) < 0) fail_source("seek the buffer", source);
  bytes.resize(static_cast<std::size_t>(size));
  if (zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(size)) != size) {
    fail_source("read the buffer", source);
  }
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string zip_package(const std::vector<PackagePart>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  SourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!buffer) fail_owned("make a buffer", &error);
  ArchivePtr archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
  if (!archive) fail_owned("open the archive", &error);
  // The open archive holds the buffer now; one more reference keeps it for reading back.
  zip_source_keep(buffer.get());
  zip_error_fini(&error);

  for (const PackagePart& part : parts) {
    zip_source_t* content = zip_source_buffer(archive.get(), part.content.data(), part.content.size(), 0);
    if (content == nullptr) fail("add " + part.name, archive.get());
    const zip_int64_t index = zip_file_add(archive.get(), part.name.c_str(), content, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(content);
      fail("add " + part.name, archive.get());
    }
    // The parts are repetitive markup: the fastest level already shrinks them
    // about tenfold, and the default level costs several times the time.
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) < 0) {
      fail("compress " + part.name, archive.get());
    }
  }
  if (zip_close(archive.get()) < 0) fail("finish the archive", archive.get());
  // zip_close has freed the archive.
  static_cast<void>(archive.release());
  return read_whole_source(buffer.get());
}

}  // namespace punchtally
