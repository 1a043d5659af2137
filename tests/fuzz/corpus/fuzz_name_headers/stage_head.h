// 地圖編號
#ifndef __STAGE_H__
#define __STAGE_H__

// Hexadecimal and without the city_ prefix, unlike the decimal entries below.
#define CITY_BASE	0x100
#define city_落霞原	2
#define city_望月城		4
#define city_碧水鎮	5
#define city_朱雀關	7
#define city_雲中港	9
#define city_雲中洞	10
#define city_金沙港	12
