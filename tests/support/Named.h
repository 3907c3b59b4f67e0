#pragma once

// A window's control, action or timer, found by its object name among the
// window's descendants, as tests reach the parts a window keeps private.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

template <class T>
T* Named(const QObject& root, const char* name) {
  T* found = root.findChild<T*>(QString::fromLatin1(name));
  if (!found) ADD_FAILURE() << "no part named " << name;
  return found;
}
