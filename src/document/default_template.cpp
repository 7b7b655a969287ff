// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/default_template.h"

namespace punchtally {
namespace {

// Holds an empty Word document as XML texts, one for each part of its package, and hands them out
// as a list of named parts. A reader finds the main document through the package relationships,
// and the styles and settings through the document's own. A part's path can therefore stand in the
// content types, in a relationship and in the list, and these have to change together. Here the
// Default entries go by file extension, and an Override gives a single part its more exact type.
constexpr const char* CONTENT_TYPES = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>
<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>
<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>
</Types>)";

// These targets start from the package's root, so they carry their folder. The Type, not the Id,
// tells a reader what a target is for. An Id has to be unique only within its own relationships
// part, so rId1 can stand here and in DOCUMENT_RELATIONSHIPS. As in the other texts, the XML
// declaration follows the opening parenthesis directly: XML allows nothing before it, not even a
// line break.
constexpr const char* PACKAGE_RELATIONSHIPS = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>
</Relationships>)";

// These targets start from the folder of document.xml, so styles.xml means word/styles.xml. With
// the folder written out, a reader would look for word/word/styles.xml.
constexpr const char* DOCUMENT_RELATIONSHIPS = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>
</Relationships>)";

// Twips: 8.5 x 11 inch pages with 1-inch margins.
constexpr const char* DOCUMENT = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body><w:sectPr><w:pgSz w:w="12240" w:h="15840"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/><w:cols w:space="720"/></w:sectPr></w:body></w:document>)";

// Font sizes are in half-points: 22 is 11 pt and the heading's 32 is 16 pt. Paragraph spacing is
// in twentieths of a point, so 160 is 8 pt, and automatic line spacing in 240ths of a line, so 259
// is about 1.08 lines. Table Grid sets these back to 0 and 240, which keeps its rows tight, and
// takes its cell margins from Normal Table. Content refers to a style by its styleId, not by its
// name, so a changed styleId also has to change wherever it is used.
constexpr const char* STYLES = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults>
<w:rPrDefault><w:rPr><w:rFonts w:ascii="Calibri" w:hAnsi="Calibri" w:eastAsia="Calibri" w:cs="Calibri"/><w:sz w:val="22"/><w:szCs w:val="22"/><w:lang w:val="en-US"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="160" w:line="259" w:lineRule="auto"/></w:pPr></w:pPrDefault>
</w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:uiPriority w:val="9"/><w:qFormat/><w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before="240" w:after="0"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:bCs/><w:color w:val="2F5496"/><w:sz w:val="32"/><w:szCs w:val="32"/></w:rPr></w:style>
<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/><w:unhideWhenUsed/></w:style>
<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:uiPriority w:val="99"/><w:semiHidden/><w:unhideWhenUsed/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
<w:style w:type="table" w:styleId="TableGrid"><w:name w:val="Table Grid"/><w:basedOn w:val="TableNormal"/><w:uiPriority w:val="39"/><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders></w:tblPr></w:style>
</w:styles>)";

// Without a compatibility mode Word opens the file as a legacy document.
constexpr const char* SETTINGS = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:defaultTabStop w:val="720"/><w:characterSpacingControl w:val="doNotCompress"/><w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat></w:settings>)";

// The title and the two dates are present but empty, so that a value can be put in without making
// the element. The dates already carry the xsi:type that the format asks of them. The language is
// the same as the default in STYLES.
constexpr const char* CORE_PROPERTIES = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:title></dc:title><dc:language>en-US</dc:language><dc:creator>ROSNET Punchtally</dc:creator><dcterms:created xsi:type="dcterms:W3CDTF"></dcterms:created><dcterms:modified xsi:type="dcterms:W3CDTF"></dcterms:modified></cp:coreProperties>)";

constexpr const char* APP_PROPERTIES = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"><Application>ROSNET Punchtally</Application><DocSecurity>0</DocSecurity></Properties>)";

}  // namespace

// The list is built at the first call, once even when several threads make it together, and lives
// until the program ends. Callers share it through a const reference, so a document with content
// of its own starts from a copy.
const std::vector<PackagePart>& default_template() {
  // Names here are paths from the package's root without a leading slash: word/settings.xml is
  // /word/settings.xml in the content types and settings.xml in the document's relationships. The
  // names given by constants have to agree with those texts too, as the texts spell the paths out.
  static const std::vector<PackagePart> parts{
      {"[Content_Types].xml", CONTENT_TYPES},
      {"_rels/.rels", PACKAGE_RELATIONSHIPS},
      {DOCUMENT_PART, DOCUMENT},
      {"word/_rels/document.xml.rels", DOCUMENT_RELATIONSHIPS},
      {STYLES_PART, STYLES},
      {"word/settings.xml", SETTINGS},
      {CORE_PROPERTIES_PART, CORE_PROPERTIES},
      {"docProps/app.xml", APP_PROPERTIES},
  };
  return parts;
}

}  // namespace punchtally
