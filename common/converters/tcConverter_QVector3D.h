/*
 * Adds no state of its own: conversion in both directions depends only on the argument passed in.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Vectors: x,y,z.
class tcConverter_QVector3D : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
