// 地圖編號
#ifndef __STAGE_H__
#define __STAGE_H__

#define CITY_BASE	0x100
#define city_落霞原	2
#define city_望月城		4
#define city_碧水鎮	5
#define city_朱雀關	7
#define city_雲中港	9
#define city_雲中洞	10
#define city_金沙港	12
#define city_臥虎洞	14
#define city_雁門村	16
#define city_望月關	18	// 地圖
#define city_落霞坡	19
#define city_青龍峽	21
#define city_斷魂湖	23
#define city_白虎村	24
#define city_天水林	25
#define city_雲中關	26	// 地圖
#define city_望月渡	27
#define city_玄武鎮	29
#define city_寒松山		30
#define city_聽雨鎮	31
#define city_望月港	32
#define city_藏龍山		33
#define city_聽雨林	34
#define city_臥虎山	36
#define city_黑風鎮	37
#define city_玄武峽	39
#define city_金沙寨	40
#define city_金沙渡	41
#define city_飛雲村	43
#define city_銀杏坡	44
// 舊地圖, 已改名
#define city_舊落霞原	2

#endif // __STAGE_H__
