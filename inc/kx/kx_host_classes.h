// The framework's own persistent classes: the domain version and a time stamp of a document.
#pragma once

#include <cstdint>
#include <string>

#include "kx/kx_domain.h"
#include "kx/kx_object.h"

class KX_Version : public KX_Object {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override;

    void SetVersion(kxVersion version) { m_version = version; }
    kxVersion GetVersion() const { return m_version; }

private:
    kxVersion m_version{};
};

class KX_TimeStamp : public KX_Object {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override;

    // Stamps the object with the current time (UTC, "YYYY-MM-DDTHH:MM:SSZ").
    void Current();
    std::string GetText() const { return m_text; }

private:
    friend struct kx_detail::Access;
    std::string m_text;
};
