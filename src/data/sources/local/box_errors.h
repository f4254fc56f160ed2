#pragma once

#include <stdexcept>

namespace kibu {

// A box could not be opened, written or compacted. The message is meant for a person.
class BoxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The very first frame of a data file is complete but damaged. Nothing was changed on disk, so
// the user can still move the file away and keep it.
class BoxDamagedError : public BoxError {
public:
    using BoxError::BoxError;
};

// A frame with a valid checksum whose layout cannot be read (an unknown key or value kind, or
// lengths that do not fit the frame).
class BoxFrameError : public BoxError {
public:
    using BoxError::BoxError;
};

// Another process holds the box's lock file.
class BoxLockedError : public BoxError {
public:
    using BoxError::BoxError;
};

} // namespace kibu
