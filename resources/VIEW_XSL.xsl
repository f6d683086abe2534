<?xml version="1.0" encoding="UTF-8"?>
<!--
  Shows a pass dump of the analysis ("DL.out.xml" and its kin) as tables in
  a browser: the frame's own values first, then one table for each kind of
  element directly under the frame (materials, sections, checks, nodes,
  members, plates, failures), one row per element and one column per
  attribute. Nested elements (a member's in-span points, a plate's member
  data) are counted, not listed.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/*">
    <html>
      <head>
        <title>Pass dump: <xsl:value-of select="name()"/></title>
        <style>
          body { font-family: sans-serif; font-size: 10pt; }
          table { border-collapse: collapse; margin-bottom: 1.5em; }
          th, td { border: 1px solid #999; padding: 2px 6px; text-align: right; white-space: nowrap; }
          th { background: #ddd; position: sticky; top: 0; }
          tr:nth-child(even) td { background: #f4f4f4; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="name()"/></h1>
        <xsl:if test="@*">
          <table>
            <xsl:for-each select="@*">
              <tr><th><xsl:value-of select="name()"/></th><td><xsl:value-of select="."/></td></tr>
            </xsl:for-each>
          </table>
        </xsl:if>
        <!-- Elements of one kind stand together: a table starts at the first of each run. -->
        <xsl:for-each select="*[not(name() = name(preceding-sibling::*[1]))]">
          <xsl:variable name="kind" select="name()"/>
          <h2><xsl:value-of select="$kind"/> (<xsl:value-of select="count(../*[name() = $kind])"/>)</h2>
          <table>
            <tr>
              <xsl:for-each select="@*"><th><xsl:value-of select="name()"/></th></xsl:for-each>
              <xsl:if test="*"><th>nested</th></xsl:if>
            </tr>
            <xsl:for-each select="../*[name() = $kind]">
              <tr>
                <xsl:for-each select="@*"><td><xsl:value-of select="."/></td></xsl:for-each>
                <xsl:if test="*"><td><xsl:value-of select="count(*)"/></td></xsl:if>
              </tr>
            </xsl:for-each>
          </table>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
