#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <string>

// The descendant of parent with this class and object name. A missing one fails the test and
// gives a stand-in without an owner, kept for the rest of the run, so that the test goes on to
// report what else is wrong instead of crashing (also inside a dialog's event loop, where an
// exception would end up in the application's error box).
template <typename T>
T& FindChild(const QObject& parent, const char* name) {
    if (T* found = parent.findChild<T*>(name)) {
        return *found;
    }
    ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named " << name << " in "
                  << parent.objectName().toStdString();
    auto* standIn = new T();
    standIn->setObjectName(name);
    return *standIn;
}
