#pragma once
/// @file CXmlVar.h

#include "platform/CString.h"
#include "platform/LogFont.h"
#include "platform/WinTypes.h"

#include <string>
#include <string_view>
#include <variant>

/// A name bound to a variable, for the XML archive to write as an attribute
/// or element, or to read into. The variable's type decides its textual
/// form:
/// - numbers in decimal (floats in the shortest form that reads back
///   exactly), DWORD colours as 0x00BBGGRR in hexadecimal;
/// - bool as "true" or "false" (read: also 1/0, yes/no, any case);
/// - RECT as "left,top,right,bottom";
/// - LOGFONT as its thirteen numbers in declaration order, then the face
///   name in UTF-8: "height,width,escapement,orientation,weight,italic,
///   underline,strikeOut,charSet,outPrecision,clipPrecision,quality,
///   pitchAndFamily,face";
/// - CString as the text itself.
class CXmlVar {
public:
    CXmlVar(const char* name, int& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, short& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, char& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, signed char& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, bool& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, float& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, double& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, DWORD& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, RECT& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, LOGFONT& v) : m_name(name), m_ref(&v) {}
    CXmlVar(const char* name, CString& v) : m_name(name), m_ref(&v) {}

    const char* GetName() const { return m_name; }
    /// The variable's value in its textual form.
    std::string ToText() const;
    /// Sets the variable from text; false (and the variable unchanged) when
    /// the text is not a value of its type, with what was expected in *expected.
    bool FromText(std::string_view text, std::string* expected) const;

private:
    using Ref = std::variant<int*, short*, char*, signed char*, bool*, float*, double*, DWORD*, RECT*,
                             LOGFONT*, CString*>;
    const char* m_name;
    Ref m_ref;
};
